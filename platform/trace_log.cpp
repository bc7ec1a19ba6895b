#include "platform/trace_log.h"

#include <cstdio>
#include <system_error>

namespace plat {

TraceLog::TraceLog(const std::string& folder, const std::string& name, size_t maxBytes)
    : path_(folder + "/" + name), maxBytes_(maxBytes) {
    turnOver();
}

TraceLog::~TraceLog() {
    if (remover_.joinable()) remover_.join();
}

void TraceLog::turnOver() {
    out_.close();
    // The older file is put aside and removed on a thread of its own, so that neither rename
    // replaces a file: freeing a file's blocks can wait for the disk (a discard), and start-up
    // would wait with it.
    const std::string previous = path_ + ".1", retired = path_ + ".old";
    if (remover_.joinable()) remover_.join();
    if (std::rename(previous.c_str(), retired.c_str()) == 0) {
        try {
            remover_ = std::thread([retired] { std::remove(retired.c_str()); });
        } catch (const std::system_error&) {
            std::remove(retired.c_str());  // no thread to spare: removed here
        }
    }
    std::rename(path_.c_str(), previous.c_str());  // nothing to keep on the first run
    bytes_ = 0;
}

void TraceLog::append(const std::string& line) {
    if (bytes_ > 0 && bytes_ + line.size() + 1 > maxBytes_) turnOver();
    if (!out_.is_open()) {
        out_.clear();
        out_.open(path_, std::ios::app | std::ios::binary);
    }
    out_ << line << '\n';
    out_.flush();  // the last lines before a crash are the ones that matter
    bytes_ += line.size() + 1;
}

}  // namespace plat
