#pragma once
// A play script run through the swingmere binary once per test suite; every test of the suite
// then reads the state lines it dumped. Suite names the script and what to expect:
//   struct Suite : ScriptRunSuite<Suite> {
//       static constexpr const char* kScript = "boy_plot.script";  // in tests/play/
//       static constexpr std::array kArgs{"--lang", "en"};         // more options (may be left
//       out) static constexpr size_t kLines = 11;                       // dump steps + the closing
//       line
//   };
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/game_fixture.h"

namespace testing_support {

struct ScriptRun {
    int exitCode = -1;
    std::vector<nlohmann::json> dumps;  // one per state line
    std::string errors;                 // what the binary wrote to standard error
};

// Plays tests/play/<script> (or the script at an absolute path) with `bin` headless, `args`
// added, its data folder and dump inside `dir`.
ScriptRun playScript(const std::string& bin, const std::string& script,
                     const std::vector<std::string>& args, const std::string& dir);

template <class Suite>
class ScriptRunSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* bin = std::getenv("SWINGMERE_BIN");
        if (!bin || !*bin) return;
        dir = new TempDir;
        std::vector<std::string> args;
        if constexpr (requires { Suite::kArgs; })
            args.assign(std::begin(Suite::kArgs), std::end(Suite::kArgs));
        ScriptRun run = playScript(bin, Suite::kScript, args, dir->path());
        exitCode = run.exitCode;
        errors = std::move(run.errors);
        dumps = std::move(run.dumps);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
        dumps.clear();
    }
    void SetUp() override {
        if (!dir) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
        ASSERT_EQ(exitCode, 0) << errors;
        for (const nlohmann::json& d : dumps)
            ASSERT_FALSE(d.is_discarded()) << "a dump line is not JSON";
        ASSERT_EQ(dumps.size(), Suite::kLines) << "the script's dump steps and the closing line";
    }
    static std::string path(const std::string& name) { return dir->path() + "/" + name; }

    static inline TempDir* dir = nullptr;
    static inline int exitCode = -1;
    static inline std::string errors;
    static inline std::vector<nlohmann::json> dumps;
};

}  // namespace testing_support
