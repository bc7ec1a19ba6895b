// The display list of one frame: background layer, actor layers back to front with their
// actors in creation order (each image, then its drawing listeners), listeners tied to a
// layer, scene-level drawing over everything, and the fade overlay last.
#include <gtest/gtest.h>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

const plat::Color kRed{255, 0, 0, 255};

class DisplayListOrder : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        behaviour("painter", [](TestScript& s) {
            s.onDraw([](eng::Graphics& g) {
                g.setColor(kRed);
                g.setOpacity(0.5);
                g.fillRect(2, 3, 4, 5);  // relative to the actor's top-left
            });
        });
        behaviour("overlay", [](TestScript& s) {
            s.onDraw([](eng::Graphics& g) { g.fillRect(0, 0, 800, 480); });
            s.onDrawLayer(0, [](eng::Graphics& g) { g.strokeRect(1, 1, 10, 10); });
        });
        addScene(2, "next", "{}");
        start(1, R"({
          "background": "#102030",
          "layers": [{"background": 100, "name": "wall"}, {"id": 0, "name": "back"}, {"id": 1, "name": "front"}],
          "behaviours": [{"name": "overlay"}],
          "actors": [
            {"type": "box", "x": 100, "y": 50, "layer": 1, "id": "A", "behaviours": [{"name": "painter"}]},
            {"type": "box", "x": 200, "y": 60, "layer": 0, "id": "B"},
            {"type": "box", "x": 300, "y": 70, "layer": 1, "id": "C"},
            {"type": "ball", "x": 400, "y": 80, "layer": 1, "id": "D", "behaviours": [{"name": "painter"}]}]})");
        scene()->placed("D")->setOpacity(0);  // not drawn, but its listener still draws
    }

    // One line per item: what it is and who drew it.
    std::vector<std::string> summary() const {
        std::vector<std::string> out;
        for (const auto& item : displayList().items) {
            std::string who =
                item.drawer.actorType >= 0 ? std::to_string(item.drawer.actorType) : "-";
            who += "/" + item.drawer.script;
            if (auto img = std::get_if<plat::ImageItem>(&item.what))
                out.push_back("image " + who + " at " + std::to_string(int(img->x)));
            else if (auto sh = std::get_if<plat::ShapeItem>(&item.what))
                out.push_back(std::string(sh->filled ? "fill " : "stroke ") + who + " at " +
                              std::to_string(int(sh->x)));
            else
                out.push_back("text " + who);
        }
        return out;
    }
    template <class T>
    const T& item(size_t i) const {
        return std::get<T>(displayList().items.at(i).what);
    }
};

TEST_F(DisplayListOrder, FixtureSceneInPaintOrder) {
    ASSERT_TRUE(engine().switcher().switchScene(2, 1.0, 0.5));
    advanceFrames(2);
    EXPECT_EQ(summary(), (std::vector<std::string>{
                             "image -/background wall at 0",
                             "image 10/box at 200",     // B, the only actor in the back layer
                             "stroke -/overlay at 1",   // the listener tied to layer 0
                             "image 10/box at 100",     // A
                             "fill 10/painter at 102",  // A's drawing listener, after its image
                             "image 10/box at 300",     // C
                             "fill 20/painter at 402",  // D: opacity 0, no image, listener runs
                             "fill -/overlay at 0",     // scene level, over everything
                             "fill -/fade at 0",        // the overlay last
                         }));
    EXPECT_EQ(displayList().background, (plat::Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(item<plat::ShapeItem>(4).y, 53);
    EXPECT_GT(item<plat::ShapeItem>(8).opacity, 0);
}

// Font, colours and stroke width carry over from one drawer to the next; origin and opacity
// are set afresh for each.
TEST_F(DisplayListOrder, ContextCarriesColourButNotOpacity) {
    advanceFrames(1);
    const auto& a = item<plat::ShapeItem>(4);
    EXPECT_EQ(a.color, kRed);
    EXPECT_EQ(a.opacity, 0.5);
    const auto& sceneLevel = item<plat::ShapeItem>(7);
    EXPECT_EQ(sceneLevel.color, kRed);
    EXPECT_EQ(sceneLevel.opacity, 1);
    // The next frame starts from the reset context: black.
    advanceFrames(1);
    EXPECT_EQ(item<plat::ShapeItem>(2).color, (plat::Color{0, 0, 0, 255}));
}

TEST_F(DisplayListOrder, MovedActorGoesOnTopOfItsNewLayer) {
    eng::Actor* a = scene()->placed("A").get();
    scene()->moveToLayer(*a, 0);
    scene()->moveToLayer(*a, 7);  // no such layer: stays, with a trace line
    EXPECT_TRUE(traced("7"));
    advanceFrames(1);
    auto s = summary();
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[1], "image 10/box at 200");
    EXPECT_EQ(s[2], "image 10/box at 100");
    EXPECT_EQ(s[3], "fill 10/painter at 102");
    EXPECT_EQ(s[4], "stroke -/overlay at 1");
    EXPECT_EQ(a->layerName(), "back");
}

TEST_F(DisplayListOrder, RecycledAndSpritelessActorsDrawNothing) {
    scene()->recycle(scene()->placed("C"));
    eng::ActorRef ghost = scene()->createActor("ghost", 10, 10);
    ASSERT_TRUE(ghost.live());
    EXPECT_EQ(ghost->width(), 0);
    EXPECT_FALSE(ghost->hits(10, 10));
    advanceFrames(1);
    for (const auto& line : summary()) {
        EXPECT_EQ(line.find("at 300"), std::string::npos) << line;
        EXPECT_EQ(line.find("30/"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine_tests
