#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plat {

namespace {

constexpr const char* kTempSuffix = ".tmp";

// The folder's entry for a renamed file reaches the disk only with the folder's own fsync.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Only a write in progress holds a temporary file, and none is in progress at the start.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.path().filename().string().ends_with(kTempSuffix) && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
}

std::string FileStorage::pathOf(const std::string& name) const {
    return folder_ + "/" + name;
}

std::optional<std::string> FileStorage::read(const std::string& name) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileStorage::write(const std::string& name, const std::string& contents) const {
    const std::string target = pathOf(name);
    const std::string temp = target + kTempSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = contents.data();
    size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is in place and whole. A file system that refuses to sync a folder leaves
    // the rename's durability to the system; that is no failed save.
    syncFolder(folder_);
    return true;
}

std::string FileStorage::moveAside(const std::string& name) const {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = name + ".bad-" + std::to_string(n);
        if (std::filesystem::exists(pathOf(aside))) continue;
        if (std::rename(pathOf(name).c_str(), pathOf(aside).c_str()) == 0) return aside;
        return "";
    }
    return "";
}

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

}  // namespace plat
