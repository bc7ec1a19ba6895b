#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::string bytes;
    // The size is only a first guess: a file that grows meanwhile (or reports no size, as
    // some special files do) is read on to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.resize(size_t(st.st_size));
    size_t got = 0;
    ssize_t n = 0;
    char more[4096];
    for (;;) {
        // Into the room left; once full, a small read says whether there is more, so a file
        // read whole keeps no spare room behind it.
        const bool full = got == bytes.size();
        n = full ? ::read(fd, more, sizeof more)
                 : ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (full) bytes.append(more, size_t(n));
        got += size_t(n);
    }
    ::close(fd);
    if (n < 0) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

}  // namespace plat
