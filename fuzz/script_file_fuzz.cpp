// The scripted run's step list: any text parses to steps or to one "line N: ..." error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptStep> steps;
    std::string error;
    const bool parsed = app::parseScript(text, steps, error);
    fuzz::count(parsed && !steps.empty());  // a script with steps to check
    if (!parsed) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(error.empty());
    for (const app::ScriptStep& s : steps) {
        FUZZ_CHECK(s.line >= 1);
        FUZZ_CHECK(std::isfinite(s.x) && std::isfinite(s.y));
    }
    return 0;
}
