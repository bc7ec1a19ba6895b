// The whole episode of tests/play/walkthrough.script, played once in each language code the
// scripts branch on: every run reaches the closing frame, and no text it draws lacks a glyph in
// its font (the trace names each missing one).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "core/drawn_in_code.h"
#include "support/script_run_suite.h"

namespace {

// Slow: CTest labels it so, and the sanitizer pass leaves it out.
TEST(WalkthroughInEveryLanguageSlow, DrawsEveryLetterItShows) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    for (std::string_view code : core::kLanguageCodes) {
        const std::string lang(code);
        SCOPED_TRACE(lang);
        testing_support::TempDir dir;
        std::string device = lang;
        for (char& c : device) c = char(std::tolower(static_cast<unsigned char>(c)));
        const testing_support::ScriptRun run =
            testing_support::playScript(bin, "walkthrough.script", {"--lang", device}, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_FALSE(run.dumps.empty());
        bool closingFrame = false;
        for (const nlohmann::json& d : run.dumps) {
            ASSERT_FALSE(d.is_discarded()) << "a dump line is not JSON";
            EXPECT_EQ(d["attributes"]["LENGUAGE"], lang);
            closingFrame = closingFrame || d["scene"]["name"] == "fineCornice";
            for (const nlohmann::json& t : d["trace"])
                EXPECT_EQ(t.get<std::string>().find("has no glyph"), std::string::npos) << t;
        }
        EXPECT_TRUE(closingFrame) << "the run ends before the closing frame";
    }
}

}  // namespace
