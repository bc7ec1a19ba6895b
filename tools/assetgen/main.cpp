// assetgen RESOURCES_JSON ASSET_ROOT
// Writes the game's placeholder pictures, bitmap fonts, sounds and mirror pictures, described by
// the resource data and the scene files beside it, under ASSET_ROOT/assets/. The fonts carry
// the characters of the text files beside the resource data and of the texts the game draws
// from its code. Files whose bytes did not change are left alone, and files of the generator's
// naming that the data no longer lists are removed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "clue_pictures.h"
#include "generation_plan.h"
#include "output_file.h"
#include "resource_file.h"
#include "scene_placements.h"

namespace fs = std::filesystem;
using namespace assetgen;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: assetgen RESOURCES_JSON ASSET_ROOT\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path root = argv[2];
    std::vector<Job> jobs;
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        ResourceFile resources = ResourceFile::parse(text.str());
        // The scene files lie beside the resource data; they say how big each picture is drawn
        // and what covers each background.
        applySceneLayouts(resources, fs::path(argv[1]).parent_path() / "scenes");
        applyClues(resources, fs::path(argv[1]).parent_path() / "scenes");
        jobs = planGeneration(resources, fs::path(argv[1]).parent_path());
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }

    std::atomic<std::size_t> next{0};
    std::atomic<int> written{0};
    std::mutex mutex;
    std::set<std::string> produced;
    std::string firstError;
    auto worker = [&] {
        Workbench bench;
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                for (const OutputFile& f : jobs[i].run(bench)) {
                    if (writeFileIfChanged(root / f.path, f.bytes)) ++written;
                    std::lock_guard<std::mutex> lock(mutex);
                    produced.insert(f.path);
                }
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(mutex);
                if (firstError.empty()) firstError = jobs[i].what + ": " + e.what();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (!firstError.empty()) {
        std::cerr << "assetgen: " << firstError << "\n";
        return 1;
    }

    int removed = 0;
    for (const std::string& folder : generatedFolders()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (isGeneratedName(folder, name) && !produced.count(folder + name)) {
                fs::remove(entry.path(), ec);
                ++removed;
            }
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    std::cout << "assetgen: " << produced.size() << " files, " << written << " written, " << removed
              << " removed, " << ms << " ms\n";
    return 0;
}
