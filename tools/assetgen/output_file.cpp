/*
 * Compares the wanted bytes with those on disk and writes only when they differ or the file cannot
 * be opened for reading. New content goes to a temporary neighbour that then takes the target's
 * name.
 */
#include "output_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

bool writeFileIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    {
        // The inner block closes this stream before the rename below, which some systems refuse
        // while the target is open.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<char> old((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
            // The sizes must be compared first, because std::equal reads as many elements of bytes
            // as old has.
            if (old.size() == bytes.size() &&
                std::equal(old.begin(), old.end(), bytes.begin(), [](char a, std::uint8_t b) {
                    return static_cast<std::uint8_t>(a) == b;
                }))
                return false;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    // Write beside the target and rename, so a reader never sees half a file.
    std::filesystem::path tmp = path;
    // Staying in the same folder keeps the rename within one file system.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
    return true;
}

bool writeFileIfChanged(const std::filesystem::path& path, const std::string& text) {
    // Goes through the byte version, so line ends are compared and written unchanged.
    return writeFileIfChanged(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace assetgen
