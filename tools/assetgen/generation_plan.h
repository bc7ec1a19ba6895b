#pragma once
// Everything the asset generator writes, as independent jobs (one per picture, font or sound, and
// the desktop icon at each size) that can run on any thread; paths are relative to the build's
// asset root.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resource_file.h"
#include "text_painter.h"

namespace assetgen {

// Per-thread tools a job may use.
class Workbench {
  public:
    TextPainter& labels();  // for writing on placeholders

  private:
    std::unique_ptr<TextPainter> labels_;
};

struct OutputFile {
    std::string path;  // e.g. "assets/graphics/1x/sprite-22-16.png"
    std::vector<std::uint8_t> bytes;
};

struct Job {
    std::string what;  // for error messages
    std::function<std::vector<OutputFile>(Workbench&)> run;
};

// Fonts first: they are the longest jobs. `dataFolder` holds the game's text files (named by
// language: "EN" + "objtollard.txt"), whose characters the fonts of each language carry; each
// font also carries the letters of the texts fixed in code that the game draws in it
// (core/drawn_in_code.h).
std::vector<Job> planGeneration(const ResourceFile& resources,
                                const std::filesystem::path& dataFolder);

// The folders the generator owns (stale files of its naming there are removed), and whether a
// file name there is one of its kind.
std::vector<std::string> generatedFolders();
bool isGeneratedName(const std::string& folder, const std::string& fileName);

}  // namespace assetgen
