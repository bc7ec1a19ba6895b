// Each of the engine's parts on its own, built on stand-ins for what it is given: the contract
// of the part, with nothing of the engine around it but the scenes it works on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/font_book.h"
#include "engine/scene_drawing.h"
#include "engine/scene_host.h"
#include "engine/scene_listeners.h"
#include "engine/scene_switch.h"
#include "engine/scene_tasks.h"
#include "engine/stage_input.h"
#include "engine/tracer.h"
#include "platform/headless/headless_platform.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using plat::InputKind;

// A scene table and a clock for the switch. The scenes it makes belong to `maker`, a real
// engine that never runs them.
class SwitchHostStandIn : public eng::SwitchHost {
  public:
    // Without a maker this host can answer lookups but must not be asked for a scene, because
    // makeScene dereferences the pointer. Tests that never enter a scene leave it null.
    explicit SwitchHostStandIn(eng::Engine* maker = nullptr) : maker_(maker) {}
    std::optional<std::string> sceneName(int id) const override {
        auto it = table.find(id);
        return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Walks the table in ascending id order, so if two ids shared a name the lowest would be
    // found.
    std::optional<int> sceneId(const std::string& name) const override {
        for (const auto& [id, n] : table)
            if (n == name) return id;
        return std::nullopt;
    }
    // Time stands still until a test assigns now, which lets fade limits be checked to the
    // microsecond.
    std::int64_t nowMicros() const override { return now; }
    // The scene is constructed with a reference to the maker engine, so that engine has to outlive
    // it.
    std::unique_ptr<eng::Scene> makeScene(eng::SceneData data) override {
        return std::make_unique<eng::Scene>(*maker_, std::move(data));
    }
    void beforeFirstScene() override { ++firstScenes; }

    std::map<int, std::string> table;
    std::int64_t now = 0;
    int firstScenes = 0;

  private:
    eng::Engine* maker_;
};

// What a scene's part reaches through its host, each piece the test's own: a clock, a trace
// log on a recording platform of its own, the pointer of an input phase with no scene, the
// controls, and the resource map and data.
class SceneHostStandIn : public eng::SceneHost {
  public:
    explicit SceneHostStandIn(const std::string& dir)
        : platform(dir, dir),
          tracer_(platform),
          switcher_(noScenes_, platform, map, data, tracer_),
          input_(platform, switcher_, tracer_) {}

    // Moves only when a test sets now, independently of the fixture engine's clock.
    std::int64_t nowMicros() const override { return now; }
    eng::Tracer& tracer() override { return tracer_; }
    const eng::StageInput& input() const override { return input_; }
    const std::vector<eng::Control>& controls() const override { return controlList; }
    eng::ResourceMap& resourceMap() override { return map; }
    const eng::ResourceData& resourceData() const override { return data; }

    // Moves the host's pointer, as an input phase would.
    void movePointer(double x, double y) {
        // Queueing alone changes nothing the host reports; the position is updated when deliver
        // takes the event off the queue.
        platform.queue({InputKind::PointerMove, x, y});
        input_.deliver();
    }
    // Compares whole lines, so a caller has to give the complete text, including the "uncaught
    // error in ..." prefix.
    bool traced(const std::string& line) const {
        return std::find(platform.traces.begin(), platform.traces.end(), line) !=
               platform.traces.end();
    }

    // Members are constructed in declaration order, and the private parts below are handed
    // references to these. Platform, map and data therefore have to stay ahead of tracer_,
    // switcher_ and input_, and noScenes_ ahead of switcher_.
    plat::RecordingPlatform platform;
    std::int64_t now = 0;
    std::vector<eng::Control> controlList;
    eng::ResourceMap map;
    eng::ResourceData data;

  private:
    eng::Tracer tracer_;
    SwitchHostStandIn noScenes_;
    eng::SceneSwitcher switcher_;
    eng::StageInput input_;
};

class EngineParts : public EngineTest {
  protected:
    // A running scene with one scene-level script ("probe") for the parts' registrations.
    void startWithProbe(const std::string& layers = "[]") {
        // Registered before start, since the scene's JSON refers to the behaviour by name. The
        // layers argument is spliced in as raw text, so it has to be a complete JSON array.
        behaviour("probe", [](TestScript&) {});
        start(1, R"({"layers": )" + layers + R"(, "behaviours": [{"name": "probe"}]})");
        probe = sceneScript("probe");
        // A fatal assertion ends only this helper; the calling test's body still goes on.
        ASSERT_NE(probe, nullptr);
    }

    testing_support::TempDir partDir;
    TestScript* probe = nullptr;
};

// Walks one switch through its phases by setting the host's clock by hand. With the request made
// at 0, a fade out of 0.2 s ends at 200,000 microseconds, and the fade in of 0.1 s that follows
// ends at 300,000.
TEST_F(EngineParts, SceneSwitcherFadesOutBuildsAndFadesInByItsHostsClock) {
    plat::RecordingPlatform platform(partDir.path(), partDir.path());
    eng::Tracer tracer(platform);
    eng::ResourceMap resources;
    eng::ResourceData data;
    SwitchHostStandIn host(&engine());
    host.table = {{1, "hall"}, {2, "office"}};
    eng::SceneSwitcher switcher(host, platform, resources, data, tracer);
    switcher.setSceneData(1, "{}");
    switcher.setSceneData(2, "{}");

    ASSERT_TRUE(switcher.enterScene(1));
    EXPECT_EQ(switcher.scene()->name(), "hall");
    EXPECT_EQ(host.firstScenes, 1);
    EXPECT_TRUE(switcher.switchScene("office", 0.2, 0.1));
    // Refused even though scene 1 is in the table and no fade is asked for: a switch is already
    // under way.
    EXPECT_FALSE(switcher.switchScene(1, 0, 0)) << "the first request wins";
    // One microsecond short of the end of the fade out, so completeSwitch has to leave the old
    // scene in place.
    host.now = 199'999;
    switcher.completeSwitch();
    EXPECT_EQ(switcher.scene()->id(), 1) << "still fading out";
    // Reaching the limit exactly is enough; the new scene is built in this call.
    host.now = 200'000;
    switcher.completeSwitch();
    EXPECT_EQ(switcher.scene()->id(), 2);
    EXPECT_TRUE(switcher.switching()) << "fading in";
    host.now = 300'000;
    switcher.endFadeIn();
    EXPECT_FALSE(switcher.switching());
    EXPECT_EQ(host.firstScenes, 1) << "only the first scene replaces the loading screen";

    // Asked only after the earlier switch has ended, so the refusal comes from the failed lookup
    // and not from a switch in progress.
    EXPECT_FALSE(switcher.switchScene(99, 0, 0));
    EXPECT_FALSE(switcher.switchScene("cellar", 0, 0));
    for (const char* line :
         {"scene start: 2 office", "switch: scene 99 is not in the scene table; ignored",
          "switch: no scene named \"cellar\"; ignored"})
        EXPECT_NE(std::find(platform.traces.begin(), platform.traces.end(), line),
                  platform.traces.end())
            << line;
}

TEST(StageInputPart, DeliversTheQueueInOrderAndReportsAClickAtItsRelease) {
    testing_support::TempDir dir;
    plat::RecordingPlatform platform(dir.path(), dir.path());
    eng::Tracer tracer(platform);
    eng::ResourceMap resources;
    eng::ResourceData data;
    // Needs no maker, as no scene is ever entered here.
    SwitchHostStandIn noScenes;
    eng::SceneSwitcher switcher(noScenes, platform, resources, data, tracer);
    eng::StageInput input(platform, switcher, tracer);
    std::vector<std::pair<double, double>> clicks;
    // Registered ahead of the recording listener, so a click arriving there shows that one
    // listener's exception does not stop the next.
    input.onStageClick([](double, double) { throw std::runtime_error("boom"); });
    input.onStageClick([&](double x, double y) { clicks.emplace_back(x, y); });

    // The second PointerUp has no press to close: it moves the pointer to 70, 80 but must not add
    // a click.
    for (plat::InputEvent e : std::vector<plat::InputEvent>{{InputKind::PointerDown, 10, 20},
                                                            {InputKind::PointerMove, 30, 40},
                                                            {InputKind::PointerUp, 50, 60},
                                                            {InputKind::PointerUp, 70, 80},
                                                            {InputKind::Quit}})
        platform.queue(e);
    // Starts the frame before delivery, because beginFrame clears the pressed and released flags
    // that deliver then sets.
    input.beginFrame();
    input.deliver();

    EXPECT_EQ(clicks, (std::vector<std::pair<double, double>>{{50, 60}}))
        << "one click, at the release that closes the press, past a listener that threw";
    EXPECT_EQ(input.pointerX(), 70);
    EXPECT_EQ(input.pointerY(), 80);
    EXPECT_FALSE(input.pointerHeld());
    // Both flags hold although the pointer is up by now: they record what happened during the
    // frame, not the state at its end.
    EXPECT_TRUE(input.pressedThisFrame());
    EXPECT_TRUE(input.releasedThisFrame());
    EXPECT_TRUE(input.quitRequested());
    EXPECT_NE(std::find(platform.traces.begin(), platform.traces.end(),
                        "uncaught error in engine (stage click): boom"),
              platform.traces.end());
    input.beginFrame();
    EXPECT_FALSE(input.pressedThisFrame());
    EXPECT_FALSE(input.releasedThisFrame());
}

TEST(FontBookPart, ParsesEachFontOnceAndLogsEachFaultOnce) {
    testing_support::TempDir dir;
    plat::RecordingPlatform platform(dir.path(), dir.path());
    eng::Tracer tracer(platform);
    eng::ResourceMap resources;
    resources.putText("5.fnt", std::string("info face=\"F\" size=10\n"
                                           "common lineHeight=12 base=10 scaleW=16 scaleH=16\n"
                                           "char id=65 x=0 y=0 width=6 height=9 xoffset=0 "
                                           "yoffset=0 xadvance=7\n"));
    // An entry that exists but is empty, unlike font 6, which has no entry at all.
    resources.putText("7.fnt", std::string());
    // The last argument is the default font's id, which is what font(-1) resolves to below.
    eng::FontBook fonts(resources, tracer, 5);

    const eng::BitmapFont* font = fonts.font(5);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(fonts.font(5), font) << "parsed once";
    ASSERT_NE(fonts.font(-1), nullptr) << "the default font";
    EXPECT_EQ(fonts.font(-1)->lineHeight(), 12);
    EXPECT_EQ(fonts.font(6), nullptr) << "no descriptor";
    EXPECT_EQ(fonts.font(7), nullptr);
    // Asked a second time so that the count below would reach 2 if the fault were logged on every
    // request.
    EXPECT_EQ(fonts.font(7), nullptr);
    fonts.reportMissingGlyph(5, 0x413);
    fonts.reportMissingGlyph(5, 0x413);
    // Counts lines containing the part, so a repeated message is noticed whatever else the line
    // says.
    auto count = [&](const std::string& part) {
        return std::count_if(platform.traces.begin(), platform.traces.end(),
                             [&](const std::string& t) { return t.find(part) != t.npos; });
    };
    EXPECT_EQ(count("font 7: 7.fnt is missing or empty"), 1);
    EXPECT_EQ(count("font 5 has no glyph"), 1);
    EXPECT_EQ(fonts.letterSpacing(5), 0);
    fonts.setLetterSpacing(5, 2.5);
    EXPECT_EQ(fonts.letterSpacing(5), 2.5);
}

// Delays are in milliseconds and the clock in microseconds: added at 1,000,000, a delay of 10
// falls due at 1,010,000 and one of 20 at 1,020,000. The third argument is the repeat interval,
// with 0 for a task that runs once.
TEST_F(EngineParts, SceneTasksRunByTheirHostsClockInDueOrder) {
    startWithProbe();
    SceneHostStandIn host(partDir.path());
    host.now = 1'000'000;  // the engine's own clock stays at its first frame
    eng::SceneTasks tasks(*scene(), host);
    std::vector<std::string> ran;
    // Added first but due last, so running in order of adding alone would not give the expected
    // result.
    tasks.add(probe, 20, 0, [&] { ran.push_back("late"); });
    tasks.add(probe, 10, 0, [&] { ran.push_back("first"); });
    tasks.add(probe, 10, 0, [] { throw std::runtime_error("boom"); });
    tasks.add(probe, 10, 10, [&] { ran.push_back("every"); });

    tasks.run(1'009'999);
    EXPECT_TRUE(ran.empty());
    tasks.run(1'010'000);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "every"}));
    EXPECT_TRUE(host.traced("uncaught error in probe (task): boom"));
    // "late" and the repeating "every" remain; the task that threw is gone like any other finished
    // one.
    EXPECT_EQ(tasks.pending(), 2u);
    // Both remaining tasks are due at 1,020,000, "late" from its delay and "every" from 1,010,000
    // + 10 ms. On this tie the one added earlier runs first.
    tasks.run(1'020'000);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "every", "late", "every"}));
}

TEST_F(EngineParts, SceneListenersTakeTheControlsAndThePointerFromTheirHost) {
    startWithProbe();
    eng::ActorRef box = scene()->createActor("box", 100, 100);  // 40 x 20
    SceneHostStandIn host(partDir.path());
    host.controlList = {{"action1", {90}, false}};
    // Has to come before addMouse, since the leave expected below depends on where the pointer is
    // when the listener is added. The box spans x 100 to 140 and y 100 to 120, so 110, 105 is
    // inside.
    host.movePointer(110, 105);  // over the box, for the host alone
    eng::SceneListeners listeners(*scene(), host);
    std::vector<std::string> got;
    listeners.addKey(probe, "action1", [&](bool down) { got.push_back(down ? "down" : "up"); });
    listeners.addMouse(probe, box, [&](eng::MouseState s) { got.push_back(std::to_string(s)); });
    // Added before the recording frame listener, which must still run after this one throws.
    listeners.addFrame(probe, [] { throw std::runtime_error("boom"); });
    listeners.addFrame(probe, [&] { got.push_back("frame"); });

    listeners.deliverKey(90, true);
    listeners.deliverKey(88, true);  // no control of ours
    listeners.deliverKey(90, false);
    // Outside the box, so the listener gets its only call, with state -1.
    listeners.deliverPointer(eng::PointerPhase::Move, 300, 300);
    listeners.runFrame();

    EXPECT_EQ(got, (std::vector<std::string>{"down", "up", "-1", "frame"}))
        << "the pointer was over the box when the listener came, so moving off it leaves";
    EXPECT_TRUE(host.traced("uncaught error in probe (frame): boom"));
}

TEST_F(EngineParts, SceneDrawingTakesBackgroundsFromItsHostAndDrawsLayersInOrder) {
    startWithProbe(R"([{"background": 100, "name": "wall"}, {"id": 0, "name": "back"}])");
    SceneHostStandIn host(partDir.path());
    plat::ImagePtr wall = plat::Image::make(8, 4);
    host.map.putImage("100-0.png", wall);
    // With no actors, and a probe that registers no drawing, only the background and the attached
    // picture can produce items.
    std::vector<std::shared_ptr<eng::Actor>> noActors;
    eng::SceneDrawing drawing(*scene(), host, noActors, scene()->listeners());
    eng::ObjectPtr picture = drawing.attachPicture(plat::Image::make(2, 2), 0, 10, 20);
    drawing.setPictureOpacity(picture, 0.5);

    plat::DisplayList list;
    // Draws into list, which is therefore declared first and outlives it.
    eng::Graphics g(engine(), list);
    drawing.draw(g);

    // Fatal, because the checks below index both items.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].drawer.script, "background wall");
    const auto* back = std::get_if<plat::ImageItem>(&list.items[0].what);
    ASSERT_NE(back, nullptr);
    // Compares pointers, so an equal-sized image from elsewhere would not pass.
    EXPECT_EQ(back->image, wall) << "the host's resource map";
    EXPECT_EQ(back->w, 8) << "no background data in the host's: the picture's own size";
    EXPECT_EQ(list.items[1].drawer.script, "picture");
    const auto* pic = std::get_if<plat::ImageItem>(&list.items[1].what);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->x, 10);
    EXPECT_EQ(pic->y, 20);
    EXPECT_EQ(pic->opacity, 0.5);
}

}  // namespace
}  // namespace engine_tests
