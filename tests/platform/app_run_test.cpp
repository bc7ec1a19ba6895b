// The swingmere binary run as a user or a CI job would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/png.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/process_run.h"

namespace {

// Every test gets a fresh object and with it a fresh temporary folder. Runs within one test share
// the data folder, so what one run saves is there for the next unless the test removes it.
class AppRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* bin = std::getenv("SWINGMERE_BIN");
        // A skip in SetUp keeps the test body from running, so no test starts with an empty bin_.
        if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
        bin_ = bin;
    }
    std::string file(const std::string& name) const { return dir_.path() + "/" + name; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a run reads the file.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
    }
    std::string read(const std::string& name) const {
        return testing_support::readFile(file(name));
    }
    // Runs the binary with `args`, the test's data folder and the `environment` entries
    // ("NAME=value"); what it wrote to standard output and error is kept in out_ and err_.
    // Exit code.
    int run(std::vector<std::string> args, const std::vector<std::string>& environment = {}) {
        args.insert(args.begin(), bin_);
        // The data folder goes last, so if a test's own words end in an option still waiting for
        // its value, that option is followed by --data-dir.
        args.insert(args.end(), {"--data-dir", file("data")});
        testing_support::ProcessRun r =
            testing_support::runProcess(args, {.environment = environment});
        // Each run replaces both texts, so a test that needs an earlier run's output must copy it
        // first.
        out_ = std::move(r.out);
        err_ = std::move(r.err);
        return r.exitCode;
    }
    std::vector<nlohmann::ordered_json> jsonLines(const std::string& text) const {
        // The qualified name reaches the support helper; unqualified, it would find this method.
        // ordered_json keeps keys as they were written, which lets the tests compare their order
        // too.
        auto lines = testing_support::jsonLines<nlohmann::ordered_json>(text);
        for (const auto& j : lines) EXPECT_FALSE(j.is_discarded()) << "not JSON in:\n" << text;
        return lines;
    }

    std::string bin_;
    testing_support::TempDir dir_;
    std::string out_, err_;
};

TEST_F(AppRun, ScreenshotWritesTheStageWithNoDisplay) {
    ASSERT_EQ(run({"--headless", "--screenshot", file("out.png"), "--after", "1000"}), 0) << err_;
    plat::ImagePtr png = plat::decodePngFile(file("out.png"));
    ASSERT_TRUE(png) << "no PNG written";
    EXPECT_EQ(png->width, 800);
    EXPECT_EQ(png->height, 480);

    // The trace shows the start-up's steps, then the entry into the splash, scene 48.
    const std::string err = err_;
    size_t at = 0;
    for (const char* step : {"start-up: Swingmere, release mode off", "start-up: game portal",
                             "start-up: stage 800x480", "scene start: 48 splash"}) {
        // Each search starts where the last step was found, so a step that appears only before its
        // predecessor counts as missing. A step not found leaves the position alone, and the later
        // ones are still checked.
        size_t found = err.find(step, at);
        EXPECT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << err;
        if (found != std::string::npos) at = found;
    }
}

// SDL, and the libraries it brings, are loaded only by runs that call it: the window and the
// pictures of the stage.
TEST_F(AppRun, OnlyARunThatDrawsLoadsSdl) {
    write("s.script", "frames 2\ndump\n");
    // LD_DEBUG=files makes the dynamic loader report each library it opens on standard error, so
    // err_ shows what the run loaded beside the game's own log.
    ASSERT_EQ(run({"--headless", "--script", file("s.script")}, {"LD_DEBUG=files"}), 0) << err_;
    EXPECT_EQ(err_.find("libSDL2"), std::string::npos) << "a headless run loaded SDL";

    ASSERT_EQ(run({"--screenshot", file("out.png"), "--after", "100"}, {"LD_DEBUG=files"}), 0)
        << err_;
    EXPECT_NE(err_.find("swingmere-window.so"), std::string::npos);
    EXPECT_TRUE(plat::decodePngFile(file("out.png")));

    // The window, on SDL's dummy drivers, until the process is told to stop.
    const testing_support::ProcessRun window = testing_support::runProcess(
        {"timeout", "-s", "TERM", "3", bin_, "--data-dir", file("data")},
        {.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}});
    // Only the log is judged here. The window does not close by itself, so timeout ends it after 3
    // seconds, and the exit code would tell of that rather than of the game.
    EXPECT_NE(window.err.find("scene start: 48 splash"), std::string::npos) << window.err;
    // A headless run logs the same splash line, as the screenshot test shows, so the absence of
    // this message is what tells the two apart.
    EXPECT_EQ(window.err.find("running headless"), std::string::npos) << window.err;
}

TEST_F(AppRun, ScriptDumpsOneJsonObjectPerLine) {
    write("play.txt",
          "# a comment, then a blank line\n"
          "\n"
          "wait 100\n"
          "set SELEZ \"z\"\n"
          "set objMap.clue [1, \"two words\"]\n"
          "dump\n"
          "click 400 240\n"
          "frames 2\n");
    // With --dump the lines go to the file; without it they go to standard output, as the next
    // test checks.
    ASSERT_EQ(run({"--headless", "--script", file("play.txt"), "--dump", file("dump.jsonl")}), 0)
        << err_;
    auto lines = jsonLines(read("dump.jsonl"));
    ASSERT_EQ(lines.size(), 2u) << "one line for the dump step and one at the end";

    const std::vector<std::string> keys = {"time_ms", "scene", "attributes", "actors",
                                           "sounds",  "urls",  "trace"};
    for (const auto& line : lines) {
        std::vector<std::string> got;
        for (auto& [k, v] : line.items()) got.push_back(k);
        // Vectors compare in order, so a key that is added, dropped or moved in the dump fails
        // here.
        EXPECT_EQ(got, keys);
        // Times are cut to whole milliseconds, not rounded: frame 7 at 107.69 ms gives 107, and
        // frame 10 at 153.8 ms gives 153 where rounding would give 154.
        EXPECT_TRUE(line["time_ms"].is_number_integer());
        ASSERT_TRUE(line["scene"].is_object());
        EXPECT_TRUE(line["scene"].contains("id"));
        EXPECT_TRUE(line["scene"].contains("name"));
        EXPECT_TRUE(line["attributes"].is_object());
        ASSERT_TRUE(line["actors"].is_array());
        for (const auto& a : line["actors"]) {
            std::vector<std::string> actorKeys;
            for (auto& [k, v] : a.items()) actorKeys.push_back(k);
            EXPECT_EQ(actorKeys,
                      (std::vector<std::string>{"type", "name", "x", "y", "width", "height",
                                                "animation", "opacity", "layer"}));
        }
        EXPECT_TRUE(line["sounds"].is_array());
        EXPECT_TRUE(line["urls"].is_array());
        EXPECT_TRUE(line["trace"].is_array());
    }
    // wait 100 stops at the first frame at or after 100 ms: frame 7, at 107.69 ms.
    EXPECT_EQ(lines[0]["time_ms"], 107);
    EXPECT_EQ(lines[0]["attributes"]["SELEZ"], "z");
    EXPECT_EQ(lines[0]["attributes"]["objMap"]["clue"],
              nlohmann::ordered_json::parse(R"([1, "two words"])"));
    // click runs one frame, frames 2 two more: frame 10, at 153.8 ms.
    EXPECT_EQ(lines[1]["time_ms"], 153);
    // The start-up's trace lines come in the first line only.
    EXPECT_FALSE(lines[0]["trace"].empty());
}

TEST_F(AppRun, ScriptWithoutDumpWritesToStandardOutput) {
    write("play.txt", "frames 1\n");
    ASSERT_EQ(run({"--headless", "--script", file("play.txt")}), 0) << err_;
    auto lines = jsonLines(out_);
    ASSERT_EQ(lines.size(), 1u);
    // Frames count from 0 and the first falls at 0 ms, so a script of one frame ends at time 0. By
    // the same count, frame 7 is the eighth to run.
    EXPECT_EQ(lines[0]["time_ms"], 0);
}

// The README's example script, as a reader would copy it, runs to its end.
TEST_F(AppRun, TheReadmeExampleScriptRuns) {
    const std::string text =
        testing_support::readFile(std::string(SWINGMERE_SOURCE_ROOT) + "/README.md");
    size_t example = text.find("#### Example");
    ASSERT_NE(example, std::string::npos) << "the README has no example script";
    // The opening fence must have no language word after it. With one, this search would pass over
    // it and take the closing fence for the opening one.
    size_t open = text.find("```\n", example);
    ASSERT_NE(open, std::string::npos);
    // Steps over the three backquotes and the newline, so the script starts at its first line.
    open += 4;
    size_t close = text.find("```", open);
    ASSERT_NE(close, std::string::npos);
    const std::string script = text.substr(open, close - open);
    write("example.txt", script);

    ASSERT_EQ(run({"--script", file("example.txt"), "--dump", file("dump.jsonl")}), 0)
        << script << err_;
    size_t dumps = 0;
    std::istringstream steps(script);
    // Only a line that is exactly "dump" counts, each adding 1. The run writes one more line at
    // its end, hence dumps + 1 below.
    for (std::string line; std::getline(steps, line);) dumps += line == "dump";
    auto lines = jsonLines(read("dump.jsonl"));
    EXPECT_EQ(lines.size(), dumps + 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["scene"]["name"], "menu") << "the example's first dump shows the menu";
}

TEST_F(AppRun, BadScriptLineIsReportedByNumberWithExitCode2) {
    struct Case {
        std::string script;
        std::string where;
    } cases[] = {
        {"wait 10\njump 3\n", "line 2"},
        {"# fine\nwait -5\n", "line 2"},
        {"click 10\n", "line 1"},
        {"frames 1.5\n", "line 1"},
        {"wait 1\nset SELEZ {not json\n", "line 2"},
        {"tap 1 0\n", "line 1"},
        {"dump two words\n", "line 1"},
        {"wait 1\n\ngoto noSuchScene\n", "line 3"},
        {"tap noSuchActor\n", "line 1"},
    };
    for (const Case& c : cases) {
        write("bad.txt", c.script);
        EXPECT_EQ(run({"--headless", "--script", file("bad.txt")}), 2) << c.script;
        EXPECT_NE(err_.find(c.where), std::string::npos) << c.script << "\n" << err_;
    }
}

TEST_F(AppRun, BadCommandLineGetsOneLineAndExitCode2) {
    // Some cases are wrong only in combination: --after and --screenshot need each other, --dump
    // needs --script, and a script cannot be joined with a screenshot.
    const std::vector<std::string> cases[] = {
        {"--bogus"},
        {"--after", "100"},
        {"--screenshot", "x.png"},
        {"--screenshot", "x.png", "--after", "soon"},
        {"--after", "-1", "--screenshot", "x.png"},
        {"--lang"},
        {"--lang", "e n"},
        {"--dump", "x.jsonl"},
        {"--script", "x.txt", "--screenshot", "x.png", "--after", "100"},
        {"stray"},
        {"--assets", "/nonexistent-swingmere-assets"},
        {"--seed", "-3"},
        // An empty "=" takes no next word, whatever follows.
        {"--data-dir=", "--headless"},
        {"--lang=", "--headless"},
        {"--script=", "--dump", "x.jsonl"},
    };
    for (const auto& args : cases) {
        const std::string shown = ::testing::PrintToString(args);
        EXPECT_EQ(run(args), 2) << shown;
        EXPECT_FALSE(err_.empty()) << shown;
        // Exactly one newline means the message is one complete line, so printing the whole help
        // text after an error would fail this.
        EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << shown << ": " << err_;
    }
}

// A scripted run reproduces: chance is seeded, so the same script dumps the same lines, and
// another seed may play otherwise. The boy's tic-tac-toe moves are drawn by chance.
TEST_F(AppRun, TheSameScriptPlaysTheSameWayEveryTime) {
    const std::string script = std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/tictactoe.script";
    std::string dumps[2];
    for (std::string& d : dumps) {
        // Without this the second run would start from whatever the first had saved, and the dumps
        // could differ for that reason alone. No --seed is given, so the test also holds the
        // default seed to be the same each time.
        std::filesystem::remove_all(file("data"));
        ASSERT_EQ(run({"--script", script, "--dump", file("d.jsonl")}), 0) << err_;
        d = read("d.jsonl");
    }
    // Two empty dumps would compare equal, so the first must be shown to hold something.
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(AppRun, HelpNamesEveryOption) {
    // Help counts as success and goes to standard output, not to standard error. The list below is
    // kept by hand, so a new option is checked only once it is added there.
    ASSERT_EQ(run({"--help"}), 0);
    std::string help = out_;
    for (const char* opt : {"--headless", "--screenshot", "--after", "--data-dir", "--lang",
                            "--script", "--dump", "--seed"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
