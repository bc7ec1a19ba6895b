#pragma once
// Files in one folder with atomic replacement: write a temporary file, flush it to disk, then
// rename it over the old one, so a crash or a full disk never leaves half a file behind.
#include <optional>
#include <string>

namespace plat {

class FileStorage {
  public:
    explicit FileStorage(std::string folder);
    const std::string& folder() const { return folder_; }
    std::string pathOf(const std::string& name) const;

    std::optional<std::string> read(const std::string& name) const;
    bool write(const std::string& name, const std::string& contents) const;
    // Renames name to name.bad-<n> with the first free n; returns the new name or "".
    std::string moveAside(const std::string& name) const;

  private:
    std::string folder_;
};

// True for a plain file name: no separator, no "..", no NUL, not empty.
bool isPlainFileName(const std::string& name);

}  // namespace plat
