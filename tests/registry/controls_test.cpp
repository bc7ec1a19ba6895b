// The control bindings: eight controls, each on one key, and no key doing anything in the game.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/game_attributes.h"
#include "platform/frame_clock.h"
#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

// Checks the start-up's table of controls, and then that pressing those keys has no effect. For
// the second part play() runs a whole game twice on the same scene, seed and clock, once with key
// events and once without, and gathers what can be observed in an Outcome. KeysChangeNothing
// compares the two field by field, so any difference can only come from the keys.
class Controls : public GameFixture {};

TEST_F(Controls, BindsEightControlsInOrderEachToOneKey) {
    struct Binding {
        std::string name;
        int code;
    };
    // The order counts, because the bindings are compared index by index.
    const std::vector<Binding> expected = {{"up", 38},    {"down", 40},    {"left", 37},
                                           {"right", 39}, {"action1", 90}, {"action2", 88},
                                           {"enter", 13}, {"BackB", 27}};
    const auto& controls = engine().controls();
    // Stops here on a different size, since the loop below indexes controls by the expected count.
    ASSERT_EQ(controls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(controls[i].name, expected[i].name) << i;
        EXPECT_EQ(controls[i].codes, std::vector<int>{expected[i].code}) << controls[i].name;
    }
    // With the keyboard off, the comparison of runs below could pass without a key ever reaching
    // the game.
    EXPECT_TRUE(engine().input().keyboardEnabled);
}

// Everything a key could change that a player or a later scene would notice.
struct Outcome {
    int scene = -1;
    bool switching = false;
    std::string attributes, display;
    // Empty when there is no save file, which is thus told apart from a file with nothing in it.
    std::optional<std::string> save;
    std::vector<std::string> sounds, urls, traces;
};

// Writes one line per item in drawing order, beginning with who drew it. That makes two frames
// comparable as text, and a failure shows which item moved, faded or changed its size.
std::string describe(const plat::DisplayList& list) {
    std::ostringstream s;
    for (const auto& item : list.items) {
        s << item.drawer.actorType << '/' << item.drawer.script << ':';
        if (auto* i = std::get_if<plat::ImageItem>(&item.what))
            s << "image " << i->x << ',' << i->y << ' ' << i->w << 'x' << i->h << " src " << i->srcX
              << ',' << i->srcY << " o" << i->opacity;
        else if (auto* t = std::get_if<plat::TextItem>(&item.what))
            s << "text " << t->font << ' ' << t->text << ' ' << t->x << ',' << t->y << " o"
              << t->opacity;
        else if (auto* r = std::get_if<plat::ShapeItem>(&item.what))
            s << "shape " << int(r->shape) << ' ' << r->x << ',' << r->y << ' ' << r->w << 'x'
              << r->h << " o" << r->opacity;
        s << '\n';
    }
    return s.str();
}

// Plays two seconds of a scene, pressing every bound key (and releasing it) early on when asked.
Outcome play(int sceneId, bool pressKeys) {
    // A new data folder for each run, so the second game cannot find a save left by the first.
    testing_support::TempDir data;
    testing_support::FixturePlatform platform(SWINGMERE_ASSET_ROOT, data.path());
    auto engine = registry::startGame(platform);
    // Seeded before the scene is entered, so that both runs draw the same random numbers from its
    // start.
    engine->seed(7);
    engine->switcher().enterScene(sceneId);
    const int codes[] = {27, 37, 38, 39, 40, 88, 90, 13};
    for (int f = 0; f < 130; ++f) {
        // Two frames for each of the eight keys: frame 3 presses 27 and frame 4 releases it, frame
        // 5 presses 37, and so on to frame 18, which releases 13. The remaining 111 frames leave
        // time for a delayed effect to appear.
        if (pressKeys && f >= 3 && f < 3 + 16) {
            int code = codes[(f - 3) / 2];
            bool down = (f - 3) % 2 == 0;
            platform.queue({down ? plat::InputKind::KeyDown : plat::InputKind::KeyUp, 0, 0, code});
        }
        platform.setTime(plat::frameTimeMicros(engine->frameIndex() + 1));
        engine->frame();
        platform.present(engine->displayList());
    }
    Outcome o;
    o.scene = engine->switcher().scene() ? engine->switcher().scene()->id() : -1;
    o.switching = engine->switcher().switching();
    for (const auto& [name, value] : engine->attributes().all())
        o.attributes += name + "=" + eng::valueToJson(value) + ";";
    o.display = describe(engine->displayList());
    // Pending saves have to finish before the slot file is read, or the two runs could differ by
    // timing alone.
    engine->waitForSaves();
    o.save = platform.readData(eng::GameAttributes::kSlotFile);
    for (const auto& e : platform.sounds)
        o.sounds.push_back(std::to_string(int(e.kind)) + " " + e.path);
    for (const auto& u : platform.urls) o.urls.push_back(u.url);
    o.traces = platform.traces;
    return o;
}

// The parameter is the id of the scene to play.
class KeysChangeNothing : public ::testing::TestWithParam<int> {};

TEST_P(KeysChangeNothing, InThisScene) {
    Outcome quiet = play(GetParam(), false);
    Outcome pressed = play(GetParam(), true);
    EXPECT_EQ(pressed.scene, quiet.scene);
    EXPECT_EQ(pressed.switching, quiet.switching);
    EXPECT_EQ(pressed.attributes, quiet.attributes);
    EXPECT_EQ(pressed.save, quiet.save);
    EXPECT_EQ(pressed.sounds, quiet.sounds);
    EXPECT_EQ(pressed.urls, quiet.urls);
    EXPECT_EQ(pressed.display, quiet.display);
    EXPECT_EQ(pressed.traces, quiet.traces);
}

// A room, the menu, the language choice and the credits (the scenes whose scripts listen to
// "BackB"), and the splash.
INSTANTIATE_TEST_SUITE_P(Scenes, KeysChangeNothing, ::testing::Values(102, 10, 45, 46, 48));

}  // namespace
