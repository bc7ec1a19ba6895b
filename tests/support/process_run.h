#pragma once
// Runs a program as a test starts one: by its argument list (no shell, so no quoting), with no
// display in its environment, standard output and error captured whole.
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessRun {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or it could not start)
    std::string out, err;
};

struct ProcessOptions {
    std::string workDir;                         // "" for this process's own
    std::optional<unsigned long> fileSizeLimit;  // bytes a file it writes may grow to (ulimit -f)
};

// `argv[0]` is the program's path. Its standard input is empty.
ProcessRun runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace testing_support
