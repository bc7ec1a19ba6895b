// The scripted run of language_and_options.script through the game's own command line: the
// language chosen in the language scene survives the menu's reload, the sound switch flips
// SOUND, and the room's drop-down opens, closes and leads back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

using Json = nlohmann::json;

// The binary plays the run once for every test of the suite.
class LanguageAndOptionsRun : public testing_support::ScriptRunSuite<LanguageAndOptionsRun> {
  public:
    static constexpr const char* kScript = "language_and_options.script";
    static constexpr size_t kLines = 11;  // ten dump steps and the closing line

  protected:
    const Json& at(size_t i) const { return dumps.at(i); }
    static std::string scene(const Json& l) { return l["scene"]["name"]; }
    static const Json& attribute(const Json& l, const char* name) { return l["attributes"][name]; }
    // The first dumped actor of a type name; null JSON when absent.
    static Json actor(const Json& l, const std::string& name) {
        for (const Json& a : l["actors"])
            if (a["name"] == name) return a;
        return Json();
    }
    static std::vector<int> sounds(const Json& l) { return l["sounds"].get<std::vector<int>>(); }
};

TEST_F(LanguageAndOptionsRun, FrenchSurvivesTheMenusReload) {
    EXPECT_EQ(scene(at(0)), "menu");
    EXPECT_EQ(attribute(at(0), "LENGUAGE"), "EN");
    EXPECT_EQ(actor(at(0), "buttonL")["animation"], "EN");

    EXPECT_EQ(scene(at(1)), "lingue");
    EXPECT_EQ(sounds(at(1)), std::vector<int>{380});

    EXPECT_EQ(scene(at(2)), "lingue") << "a flag does not leave the scene";
    EXPECT_EQ(attribute(at(2), "LENGUAGE"), "FR");
    // Still a single 380, although the dump before had one as well: the list does not carry over
    // earlier sounds.
    EXPECT_EQ(sounds(at(2)), std::vector<int>{380});

    EXPECT_EQ(scene(at(3)), "menu");
    EXPECT_EQ(attribute(at(3), "LENGUAGE"), "FR") << "the save the flag wrote, reloaded";
    EXPECT_EQ(actor(at(3), "buttonL")["animation"], "FR");
}

TEST_F(LanguageAndOptionsRun, TheSwitchMutesAndUnmutesWithoutAClick) {
    // Dump 3 is the state before the switch is touched, 4 follows the first flip and 5 the second.
    // That is why the silence is checked below for 4 and 5 only.
    const std::pair<size_t, bool> steps[] = {{3, true}, {4, false}, {5, true}};
    for (auto [i, on] : steps) {
        SCOPED_TRACE(i);
        EXPECT_EQ(attribute(at(i), "SOUND"), on);
        // SOUND is a JSON boolean, but the switch's animation is named by the text "true" or
        // "false", so the two need separate comparisons.
        EXPECT_EQ(actor(at(i), "musicONoff")["animation"], on ? "true" : "false");
    }
    EXPECT_TRUE(sounds(at(4)).empty());
    EXPECT_TRUE(sounds(at(5)).empty());
}

TEST_F(LanguageAndOptionsRun, TheRoomDropDownOpensClosesAndLeadsToTheMenu) {
    struct Step {
        size_t line;
        const char* selection;
        double arrowOpacity;
        double itemX;
    };
    // Closed, open, closed again. Opening brings the four items from x -380 to 30, hides the DX
    // arrow and sets SELEZ to POPUP; closing must restore all three values exactly.
    const Step steps[] = {{6, "z", 1, -380}, {7, "POPUP", 0, 30}, {8, "z", 1, -380}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        const Json& l = at(s.line);
        EXPECT_EQ(scene(l), "STARTtollard");
        EXPECT_EQ(attribute(l, "SELEZ"), s.selection);
        EXPECT_EQ(actor(l, "DX")["opacity"], s.arrowOpacity);
        for (const char* item : {"WalkT", "musicONoff", "menuBack", "inGameQV"})
            EXPECT_EQ(actor(l, item)["x"], s.itemX) << item;
    }
    EXPECT_EQ(scene(at(9)), "menu");
    EXPECT_EQ(attribute(at(9), "SELEZ"), "z") << "restored by the menu's load";
    EXPECT_EQ(attribute(at(9), "LENGUAGE"), "FR");
    // The full list is compared, so an extra or missing click on the way to the menu fails here,
    // as does 1021 coming before either click.
    EXPECT_EQ(sounds(at(9)), (std::vector<int>{380, 380, 1021}));
}

}  // namespace
