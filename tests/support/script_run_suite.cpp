/*
 * Runs the binary through the shell, waits for it to end, then gathers its exit code, error output
 * and dumped state lines from files in the given folder.
 */
#include "support/script_run_suite.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace testing_support {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ScriptRun playScript(const std::string& bin, const std::string& script, const std::string& args,
                     const std::string& dir) {
    const std::string scriptPath =
        script.starts_with('/') ? script
                                : std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/" + script;
    const std::string dump = dir + "/dump.jsonl", err = dir + "/err.txt";
    // args goes in unquoted so that the shell splits it into options; the quoted paths may hold
    // spaces but no single quote.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '";
    cmd += bin;
    cmd += "' --headless ";
    cmd += args;
    cmd += " --script '" + scriptPath + "' --dump '" + dump + "' --data-dir '" + dir +
           "/data' 2>'" + err + "'";
    ScriptRun run;
    const int status = std::system(cmd.c_str());
    // -1 also covers system() itself failing.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readFile(err);
    std::istringstream lines(readFile(dump));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

}  // namespace testing_support
