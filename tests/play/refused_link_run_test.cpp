// The scripted run of refused_link.script through the game's own command line, with a settings
// file that gives one link row an address the opener refuses: the press leaves one trace line
// naming the address and the reason, plays its click, and changes nothing else; a good row
// still opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

std::vector<std::string> linkLines(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& t : dump["trace"])
        if (t.get<std::string>().rfind("link not opened: ", 0) == 0) out.push_back(t);
    return out;
}

TEST(RefusedLinkRun, TheTraceNamesTheAddressAndTheReasonAndNothingElseChanges) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/data");
    std::ofstream(dir.path() + "/data/swingmere.ini") << "[links]\nsocial2 = file:///etc/passwd\n";
    const testing_support::ScriptRun run =
        testing_support::playScript(bin, "refused_link.script", {}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 4u) << "three dump steps and the closing line";
    const Json &menu = run.dumps[0], &pressed = run.dumps[1], &opened = run.dumps[2];
    EXPECT_EQ(menu["scene"]["name"], "menu");
    EXPECT_TRUE(linkLines(menu).empty());
    EXPECT_EQ(linkLines(pressed),
              std::vector<std::string>{"link not opened: file:///etc/passwd (not an http or "
                                       "https address)"});
    EXPECT_EQ(pressed["scene"], menu["scene"]);
    EXPECT_EQ(pressed["attributes"], menu["attributes"]);
    EXPECT_EQ(pressed["sounds"], Json::array({380})) << "the button's click";
    EXPECT_EQ(opened["urls"], Json::array({"https://example.com/social1"}));
    EXPECT_TRUE(linkLines(opened).empty()) << "the other row opens its page";
    EXPECT_EQ(opened["sounds"], Json::array({380}));
}

}  // namespace
