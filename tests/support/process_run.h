#pragma once
// Runs a program as a test starts one: by its argument list (no shell, so no quoting), with no
// display in its environment, standard input empty, standard output and error captured whole
// (or, for a program left running, discarded).
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessRun {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or it could not start)
    std::string out, err;
};

struct ProcessOptions {
    std::string workDir{};                         // "" for this process's own
    std::optional<unsigned long> fileSizeLimit{};  // bytes a file it writes may grow to (ulimit -f)
    // "NAME=value" entries over this process's environment (each replaces its NAME).
    std::vector<std::string> environment{};
};

// `argv[0]` is the program: a path, or a name looked up in PATH.
ProcessRun runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// A program started and left running, its output discarded, until stop() ends it.
class BackgroundProcess {
  public:
    explicit BackgroundProcess(const std::vector<std::string>& argv,
                               const ProcessOptions& options = {});
    ~BackgroundProcess();  // stops it when still running
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends SIGTERM and waits: its exit code, -1 when a signal ended it.
    int stop();

  private:
    pid_t pid_ = -1;
};

}  // namespace testing_support
