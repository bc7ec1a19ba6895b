#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plat {

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    // A file-size limit (ulimit -f) would otherwise kill the game in the middle of a save. Ignored,
    // the write fails with EFBIG and takes the path of a full disk: the temporary file is removed,
    // the old file stays and the failure is logged.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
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
    const std::string temp = target + ".tmp";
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
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
