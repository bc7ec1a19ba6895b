// Two headless runs on one data folder, played by the swingmere binary: the first saves a game
// in the boy's room (early_play_save.script); the second presses Play about 20 ms into the menu,
// before the menu's load (early_play.script), and continues that save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

TEST(EarlyPlayRun, APressBeforeTheMenusLoadContinuesTheSave) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir dir;

    const testing_support::ScriptRun first =
        testing_support::playScript(bin, "early_play_save.script", {}, dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(first.dumps.size(), 2u);
    ASSERT_EQ(first.dumps[0]["attributes"]["LOCtollard"], "stanzaTollard");

    const testing_support::ScriptRun second =
        testing_support::playScript(bin, "early_play.script", {}, dir.path());
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_EQ(second.dumps.size(), 4u) << "three dumps and the closing line";
    const Json &menu = second.dumps[0], &pressed = second.dumps[1], &room = second.dumps[2];
    bool started = false;
    for (const Json& t : menu["trace"]) started = started || t == "scene start: 10 menu";
    ASSERT_TRUE(started) << "the dump before the press is the menu's first frame";
    EXPECT_TRUE(menu["attributes"]["objMap"].empty()) << "the save is not loaded yet";

    // The tap's press reached the menu in its next frame, 16 ms in.
    EXPECT_EQ(pressed["scene"]["name"], "menu") << "the continue's fade-out is under way";
    EXPECT_EQ(pressed["sounds"], Json::array({380})) << "one click";

    EXPECT_EQ(room["scene"]["name"], "stanzaTollard");
    EXPECT_EQ(room["attributes"]["objMap"]["tollard"], 3);
    EXPECT_EQ(room["attributes"]["inventariotollard"], Json::array({"chiave", "medCAM1"}));
}

}  // namespace
