#pragma once
// Files in one folder with atomic replacement. The commit of a write, kept by every writer:
//   1. write the whole text to `<name>.tmp` and fsync it;
//   2. rename it over `<name>`;
//   3. fsync the folder, so that the rename itself survives a power cut.
// A failure at any step removes the temporary file and leaves the old file whole. A temporary
// file left by a crash is removed when the storage is opened, at the program's start.
#include <optional>
#include <string>

namespace plat {

class FileStorage {
  public:
    // Creates the folder when missing and removes the temporary files a crash left in it.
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

// A file-size limit (ulimit -f) would otherwise kill the program in the middle of a save:
// with the signal ignored the write fails with EFBIG and takes the path of a full disk. The
// setting is the whole process's, so each program calls this once at its start (`main`, the
// game module's entry), never a library on its own.
void ignoreFileSizeSignal();

// True for a plain file name: no separator, no "..", no NUL, not empty.
bool isPlainFileName(const std::string& name);

}  // namespace plat
