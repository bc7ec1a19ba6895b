#pragma once
// The command line of `swingmere`.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::string screenshot;       // PNG to write
    std::optional<long> afterMs;  // simulated play before the screenshot
    std::string dataDir;          // save and log
    std::string lang;             // overrides the device language
    std::string script;           // scripted run
    std::string dump;             // where the scripted run's lines go ("" stdout)
    std::string assets;           // the folder holding assets/
    long seed = 1;                // chance in simulated runs, so a run reproduces
};

// Parses argv; false with a one-line `error` for an unknown option, a missing or bad value or
// options that do not go together.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);

// The text of --help.
std::string helpText();

}  // namespace app
