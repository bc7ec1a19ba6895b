#pragma once
// The trace log file beside the save, kept bounded: each run starts a new file and keeps the
// previous run's as <name>.1, and a run whose file passes kMaxBytes turns it over the same way,
// so the two files never hold much more than twice that.
#include <cstddef>
#include <fstream>
#include <string>
#include <thread>

namespace plat {

class TraceLog {
  public:
    static constexpr const char* kFile = "swingmere.log";
    static constexpr size_t kMaxBytes = size_t(4) << 20;  // a long session writes about 0.5 MB

    // Turns the previous run's file over to <name>.1 (replacing an older one).
    explicit TraceLog(const std::string& folder, const std::string& name = kFile,
                      size_t maxBytes = kMaxBytes);
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    void append(const std::string& line);

  private:
    void turnOver();

    std::string path_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::ofstream out_;
    std::thread remover_;  // removes the file the last turn-over put aside
};

}  // namespace plat
