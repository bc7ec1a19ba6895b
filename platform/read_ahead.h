#pragma once
// Asset files read ahead of their use by a few threads of their own, in the order they will be
// asked for, while the caller goes on with what it does between two files (the start-up stores
// each picture and reports its progress). A file is handed over once, when asked for, waiting
// for it when it is not read yet.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plat {

class ReadAhead {
  public:
    static constexpr int kReaders = 3;

    ReadAhead() = default;
    ~ReadAhead();  // stops and joins the readers
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Starts reading `paths`, each under `root`; the files of an earlier start that were never
    // taken are let go.
    void start(const std::string& root, std::vector<std::string> paths, int readers = kReaders);
    // The file read ahead for `path`, in `bytes` (nothing when it is missing): true, once. False
    // when `path` is not among those read ahead, was taken already, or could not be read ahead
    // (no memory then): the caller reads it itself.
    bool take(const std::string& path, std::optional<std::string>& bytes);
    // How many of the files read ahead were not taken (yet).
    size_t untaken();

  private:
    struct Slot {
        std::optional<std::string> bytes;
        bool read = false, taken = false, failed = false;
    };
    void stop();
    void readAll();

    std::string root_;
    std::vector<std::string> paths_;
    std::unordered_map<std::string, size_t> index_;  // path to its first slot
    std::vector<Slot> slots_;                        // under mutex_
    std::atomic<size_t> next_{0};                    // the next slot to read
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable read_;
    std::vector<std::thread> readers_;
};

}  // namespace plat
