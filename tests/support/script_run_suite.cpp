/*
 * Builds the command line for a headless run, waits for it to end and gathers exit code, standard
 * error and dumped state lines; standard output is dropped.
 */
#include "support/script_run_suite.h"

#include "support/process_run.h"

namespace testing_support {

ScriptRun playScript(const std::string& bin, const std::string& script,
                     const std::vector<std::string>& args, const std::string& dir) {
    const std::string scriptPath =
        script.starts_with('/') ? script
                                : std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/" + script;
    const std::string dump = dir + "/dump.jsonl";
    std::vector<std::string> argv = {bin, "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--script", scriptPath, "--dump", dump, "--data-dir", dir + "/data"});
    ProcessRun process = runProcess(argv);
    ScriptRun run;
    run.exitCode = process.exitCode;
    run.errors = std::move(process.err);
    // A dump that was never written reads as "", so a failed run gives no lines here.
    run.dumps = jsonLines(readFile(dump));
    return run;
}

}  // namespace testing_support
