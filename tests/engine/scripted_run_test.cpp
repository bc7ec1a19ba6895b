// A scripted run on a fixture scene: the steps reach the scene's behaviour as presses, and the
// state lines show what it did, in the documented shape, each with only what happened since
// the line before.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/script_runner.h"
#include "platform/png.h"
#include "platform/sdl/screenshot.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using Json = nlohmann::ordered_json;

// A hall with one bell (a "box"): each press on it counts in the game attribute "rung", plays
// sound 68, traces a line and turns the bell to its look "1".
const char* kHall = R"({
  "layers": [{"id": 0, "name": "front"}],
  "actors": [{"type": "box", "x": 100, "y": 200, "behaviours": [{"name": "bellB"}]}]})";

class ScriptedRun : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The behaviour and both scenes are registered before goTo, which builds the hall and
        // needs them by then.
        behaviour("bellB", [](TestScript& s) {
            s.onMouse([ps = &s](int state) {
                // The handler is called with other states too. Acting on one of them keeps the
                // count at one for each tap.
                if (state != 3) return;
                // A reference, so the assignment writes the game attribute itself. Before the
                // first ring it reads as 0, which makes the first count 1.
                eng::Value& rung = ps->game("rung");
                rung = rung.number() + 1;
                ps->engine().playSound(68);
                ps->engine().trace("the bell rings");
                ps->actor()->setAnimation("1");
            });
        });
        addScene(10, "hall", kHall);
        // It has no actors, so a step that taps a box cannot be carried out here.
        addScene(11, "cellar", R"({"layers": [{"id": 0, "name": "front"}]})");
        goTo(10);
    }

    // Parses and runs `script`; the state lines it wrote.
    std::vector<std::string> run(const std::string& script, bool expectDone = true) {
        std::vector<app::ScriptStep> steps;
        std::string error;
        EXPECT_TRUE(app::parseScript(script, steps, error)) << error;
        std::ostringstream out;
        app::ScriptRunner runner(engine(), platform(), out, plat::sdl::writeStagePng);
        EXPECT_EQ(runner.run(steps, error), expectDone) << error;
        runError = error;
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string runError;
};

// The bell is tapped once by type name and once by type number, 10, and both must reach the same
// actor.
TEST_F(ScriptedRun, TheDumpShowsWhatTheSceneBehaviourDid) {
    auto lines =
        run("# ring the bell once, look, ring it again\n"
            "wait 100\n"
            "tap box\n"
            "dump\n"
            "tap 10\n");
    ASSERT_EQ(lines.size(), 2u) << "one line for the dump step, one at the end";

    // The documented shape, key for key, with a blank after every ':' and ','.
    EXPECT_EQ(lines[0].rfind(R"({"time_ms": )", 0), 0u) << lines[0];
    // Checked on the raw text, because parsing would hide the blanks and the order of the keys.
    EXPECT_NE(lines[0].find(R"("scene": {"id": 10, "name": "hall"})"), std::string::npos);
    EXPECT_NE(lines[0].find(R"({"type": 10, "name": "box", "x": 100, "y": 200, "width": 40, )"
                            R"("height": 20, "animation": "1", "opacity": 1.0, "layer": "front"})"),
              std::string::npos)
        << lines[0];

    Json first = Json::parse(lines[0]), last = Json::parse(lines[1]);
    EXPECT_EQ(first["attributes"]["rung"], 1);
    EXPECT_EQ(first["sounds"], Json::parse("[68]"));
    // Only the last entry is checked, since the first line may also hold traces from before the
    // tap. The second line's trace is compared whole, because it must hold nothing but the second
    // ring.
    EXPECT_EQ(first["trace"].back(), "the bell rings");
    // The second line holds only the second ring.
    EXPECT_EQ(last["attributes"]["rung"], 2);
    EXPECT_EQ(last["sounds"], Json::parse("[68]"));
    EXPECT_EQ(last["trace"], Json::parse(R"(["the bell rings"])"));
    // Actors, like attributes, are listed in full on each line.
    EXPECT_EQ(last["actors"].size(), 1u);
}

// A line's sounds and traces are not kept once reported, so a long run's memory stays flat; a
// test that reads the whole run keeps them, and its lines still show only what is new.
TEST_F(ScriptedRun, WhatALineReportedIsDroppedUnlessTheWholeRecordIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "whole record kept" : "reported record dropped");
        platform().forgetRecord();
        platform().keepWholeRecord = keep;
        auto lines = run("tap box\ndump\ntap box\n");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(Json::parse(lines[1])["sounds"], Json::parse("[68]")) << "the second ring";
        EXPECT_EQ(Json::parse(lines[1])["trace"], Json::parse(R"(["the bell rings"])"));
        EXPECT_EQ(platform().sounds.size(), keep ? 2u : 0u);
        EXPECT_EQ(platform().traces.empty(), !keep);
    }
}

// The four lines are the labelled dump, the plain one, the second labelled one and the final line,
// so a label that leaked into the next line would show at index 1 or 3.
TEST_F(ScriptedRun, ADumpsLabelLeadsItsLineAndOnlyItsLine) {
    auto lines =
        run("dump hall-before\n"
            "tap box\n"
            "dump\n"
            "dump hall-after\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind(R"({"label": "hall-before", "time_ms": )", 0), 0u) << lines[0];
    EXPECT_FALSE(Json::parse(lines[1]).contains("label")) << "a dump without a label";
    EXPECT_EQ(Json::parse(lines[2])["label"], "hall-after");
    // The tap came before the previous dump, yet the count is still here, as attributes are not
    // reset between lines.
    EXPECT_EQ(Json::parse(lines[2])["attributes"]["rung"], 1);
    EXPECT_FALSE(Json::parse(lines[3]).contains("label")) << "the final line";
}

// The bell is placed at 100, 200 and measures 40 by 20, so 110, 205 hits it and 500, 400 misses.
// Starting from 40, one counted press gives 41.
TEST_F(ScriptedRun, PressAndReleaseAtAPointAndAttributesSetByTheScript) {
    auto lines =
        run("set rung 40\n"
            "set objMap.bell \"cracked\"\n"
            "press 110 205\n"
            "frames 1\n"
            "release 110 205\n"
            "press 500 400\n"
            "frames 1\n");
    ASSERT_EQ(lines.size(), 1u);
    Json line = Json::parse(lines[0]);
    EXPECT_EQ(line["attributes"]["rung"], 41) << "the press on the bell counted, the other not";
    // The dotted name in the script becomes a nested object in the state line, and the quotes
    // around the text are not part of the value.
    EXPECT_EQ(line["attributes"]["objMap"]["bell"], "cracked");
    EXPECT_EQ(line["time_ms"], 15) << "frames 0 and 1 ran, the second at 15.4 ms";
}

TEST_F(ScriptedRun, GotoBuildsTheSceneAtOnceAndAMissingActorStopsTheRun) {
    auto lines =
        run("goto cellar\n"
            "dump\n"
            "goto 10\n"
            "dump\n"
            "goto cellar\n"
            "tap box\n",
            false);
    EXPECT_EQ(runError.rfind("line 6: ", 0), 0u) << runError;
    ASSERT_EQ(lines.size(), 2u) << "no final line after a step that cannot be carried out";
    EXPECT_EQ(Json::parse(lines[0])["scene"], Json::parse(R"({"id": 11, "name": "cellar"})"));
    EXPECT_TRUE(Json::parse(lines[0])["actors"].empty());
    EXPECT_EQ(Json::parse(lines[1])["scene"]["name"], "hall");
    EXPECT_EQ(engine().switcher().state().active, false) << "goto fades nothing";
}

TEST_F(ScriptedRun, ShotWritesTheStageAsAPictureAndAPictureThatCannotBeWrittenStopsTheRun) {
    testing_support::TempDir dir;
    const std::string file = dir.path() + "/hall.png";
    auto lines = run(
        "frames 1\nshot " + file + "\nshot " + dir.path() + "/no-such-folder/x.png\ndump\n", false);
    EXPECT_EQ(runError.rfind("line 3: cannot write the picture", 0), 0u) << runError;
    EXPECT_TRUE(lines.empty()) << "the run stopped at the picture";
    plat::ImagePtr picture = plat::decodePngFile(file);
    // Stops the test on a null picture, which the size checks below would dereference.
    ASSERT_TRUE(picture) << "no picture at " << file;
    EXPECT_EQ(picture->width, 800);
    EXPECT_EQ(picture->height, 480);

    std::vector<app::ScriptStep> steps;
    std::string error;
    // No file name and two file names are both refused while parsing, before any step could run.
    for (const char* bad : {"shot\n", "shot a.png b.png\n"}) {
        steps.clear();
        EXPECT_FALSE(app::parseScript(bad, steps, error)) << bad;
        EXPECT_NE(error.find("shot takes one file name"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine_tests
