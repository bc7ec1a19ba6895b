// Every scene along tests/play/walkthrough.script, pictured: the walkthrough with a `shot` after
// each of its dumps, played by the swingmere binary; no picture may be blank, and every scene the
// run enters is pictured. scripts/screenshots.sh writes the same set for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/png.h"
#include "support/script_run_suite.h"

namespace {

// A picture is blank when (nearly) one colour fills it, as a stage that drew nothing would be.
std::string blankness(const plat::Image& image) {
    std::unordered_map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        ++counts[std::uint32_t(image.rgba[i]) << 16 | std::uint32_t(image.rgba[i + 1]) << 8 |
                 image.rgba[i + 2]];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    const double share = double(most) / (double(image.width) * image.height);
    if (counts.size() < 16 || share > 0.95)
        return std::to_string(counts.size()) + " colours, the commonest on " +
               std::to_string(int(share * 100)) + "% of the stage";
    return "";
}

// The suite name ends in "Slow": it plays the whole episode, as the walkthrough's own suite does.
TEST(WalkthroughPicturesSlow, EverySceneAlongTheWalkthroughIsPicturedAndNoPictureIsBlank) {
    const char* bin = std::getenv("SWINGMERE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "SWINGMERE_BIN is not set (CTest sets it)";
    testing_support::TempDir dir;
    std::istringstream walkthrough(testing_support::readFile(std::string(SWINGMERE_SOURCE_ROOT) +
                                                             "/tests/play/walkthrough.script"));
    std::ofstream shots(dir.path() + "/shots.script");
    int pictures = 0;
    for (std::string line; std::getline(walkthrough, line);) {
        shots << line << '\n';
        if (line == "dump" || line.rfind("dump ", 0) == 0)
            shots << "shot " << dir.path() << "/D" << ++pictures << ".png\n";
    }
    shots.close();
    ASSERT_GT(pictures, 50);

    const testing_support::ScriptRun run = testing_support::playScript(
        bin, dir.path() + "/shots.script", {"--lang", "en"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), std::size_t(pictures) + 1);

    std::set<std::string> pictured, entered;
    for (int n = 1; n <= pictures; ++n) {
        const nlohmann::json& dump = run.dumps[std::size_t(n - 1)];
        const std::string scene =
            dump["scene"]["name"].is_string() ? dump["scene"]["name"].get<std::string>() : "";
        for (const auto& t : dump["trace"]) {
            const std::string line = t;
            if (line.rfind("scene start: ", 0) == 0)
                entered.insert(line.substr(line.find(' ', 13) + 1));
        }
        const std::string file = dir.path() + "/D" + std::to_string(n) + ".png";
        plat::ImagePtr image = plat::decodePngFile(file);
        ASSERT_TRUE(image) << "D" << n << " (" << scene << "): no picture";
        EXPECT_EQ(image->width, 800);
        EXPECT_EQ(image->height, 480);
        const std::string blank = blankness(*image);
        EXPECT_EQ(blank, "") << "D" << n << " (" << scene << ") is blank";
        pictured.insert(scene);
    }
    for (const std::string& scene : entered)
        EXPECT_TRUE(pictured.count(scene)) << scene << " is never pictured";
    EXPECT_GE(entered.size(), 25u);
}

}  // namespace
