#include "platform/trace_log.h"

#include <cstdio>

namespace plat {

TraceLog::TraceLog(const std::string& folder, const std::string& name, size_t maxBytes)
    : path_(folder + "/" + name), maxBytes_(maxBytes) {
    turnOver();
}

void TraceLog::turnOver() {
    out_.close();
    std::rename(path_.c_str(), (path_ + ".1").c_str());  // nothing to keep on the first run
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
