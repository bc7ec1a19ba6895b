// Pointer delivery: one list per scene in registration order, every listener under the point
// gets the press, hits are decided before the first handler, a recycled actor hears nothing
// more, and the mouse states 3, 5, 1 and -1.
#include <gtest/gtest.h>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using Input = EngineTest;

// Three boxes (40 x 20): A at (100, 100), B at (120, 110) overlapping A, C at (300, 300); a
// region box over the overlap. Each box's "rec" logs "<id> <state>".
const char* kThreeBoxes = R"({
  "regions": [{"box": [125, 112, 10, 6]}],
  "behaviours": [{"name": "watch"}],
  "actors": [
    {"type": "box", "x": 100, "y": 100, "id": "A", "behaviours": [{"name": "rec", "values": {"tag": "A"}}]},
    {"type": "box", "x": 120, "y": 110, "id": "B", "behaviours": [{"name": "rec", "values": {"tag": "B"}}]},
    {"type": "box", "x": 300, "y": 300, "id": "C", "behaviours": [{"name": "rec", "values": {"tag": "C"}}]}]})";

// The scene most tests here share. SetUp only registers "rec" and "watch"; their listeners come
// into being when a test starts kThreeBoxes. Everything goes to the one log, so its order is the
// order of delivery, and onA lets a test change the scene in the middle of a press.
class InputScene : public Input {
  protected:
    void SetUp() override {
        Input::SetUp();
        behaviour(
            "rec",
            [this](TestScript& s) {
                s.onMouse([this, ps = &s](int st) {
                    // The tag is read at each event rather than in init. The line is logged before
                    // onA runs, so "A 3" stands ahead of whatever onA causes.
                    log.push_back(ps->field("tag").text() + " " + std::to_string(st));
                    if (onA && ps->field("tag").text() == "A" && st == 3) onA(*ps);
                });
            },
            [](TestScript& s) { s.declare("tag", eng::AttrKind::Text); });
        behaviour("watch", [this](TestScript& s) {
            s.onTap([this] { log.push_back("tap"); });
            // A is looked up once, in init, so this counts on the actors being placed before the
            // scene's behaviours are set up.
            s.onMouseOver(s.scene().placed("A"),
                          [this](int st) { log.push_back("watch-A " + std::to_string(st)); });
            s.onRegion(0, [this](int st) { log.push_back("region " + std::to_string(st)); });
            s.onReleaseAnywhere([this] { log.push_back("release"); });
        });
    }
    eng::Actor* placed(const std::string& id) { return scene()->placed(id).get(); }
    std::function<void(TestScript&)> onA;
};

// The point (130, 115) lies in A (x 100 to 140, y 100 to 120), in B (x 120 to 160, y 110 to 130)
// and in the region (x 125 to 135, y 112 to 118), but not in C.
TEST_F(InputScene, PressReachesEveryListenerUnderThePointInRegistrationOrder) {
    start(1, kThreeBoxes);
    // Moving there first and clearing the log keeps the enter events (state 1) out of the list for
    // the press.
    move(130, 115);
    log.clear();
    press(130, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"A 3", "B 3", "tap", "watch-A 3", "region 3"}));
    log.clear();
    release(130, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"A 5", "B 5", "watch-A 5", "region 5", "release"}));
}

TEST_F(InputScene, PressOffEverythingReachesOnlyTapAndRelease) {
    start(1, kThreeBoxes);
    click(700, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"tap", "release"}));
}

TEST_F(InputScene, HitsAreFixedBeforeTheFirstHandler) {
    start(1, kThreeBoxes);
    // A's handler moves B away and C under the finger: B still gets this press, C does not.
    onA = [this](TestScript&) {
        // After these two moves the point is outside B and inside C, so hits worked out handler by
        // handler would log "C 3" in place of "B 3".
        placed("B")->setXY(500, 400);
        placed("C")->setXY(120, 110);
    };
    move(130, 115);
    log.clear();
    press(130, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"A 3", "B 3", "tap", "watch-A 3", "region 3"}));
}

TEST_F(InputScene, ListenersAddedDuringADeliveryMissIt) {
    behaviour("carried", [this](TestScript& s) {
        s.onMouse([this](int st) { log.push_back("new " + std::to_string(st)); });
    });
    start(1, kThreeBoxes);
    bool made = false;
    // The carrier is 30 x 30 at (120, 100), so it covers the pressed point from the moment it is
    // made. The flag keeps A's second press from making another.
    onA = [&made](TestScript& s) {
        if (!made) s.scene().createActor("carrier", 120, 100);
        made = true;
    };
    move(130, 115);
    log.clear();
    press(130, 115);
    EXPECT_EQ(std::count(log.begin(), log.end(), "new 3"), 0);
    release(130, 115);
    // Cleared again so that the count covers the second press alone, which the new listener must
    // hear exactly once.
    log.clear();
    press(130, 115);
    EXPECT_EQ(std::count(log.begin(), log.end(), "new 3"), 1);
}

// Two listeners on one actor, the first recycles it: neither the second nor any later
// listener on it is called for this press, and it never sees the release.
TEST_F(Input, RecycledActorGetsNoFurtherCallInTheSamePress) {
    // "first" is listed before "second" on K, so it hears the press first and recycles K while
    // calls to "second" and to the scene's listener on K are still due.
    behaviour("first", [this](TestScript& s) {
        s.onMouse([this, ps = &s](int st) {
            log.push_back("first " + std::to_string(st));
            if (st == 3) ps->scene().recycle(ps->self());
        });
    });
    behaviour("second", [this](TestScript& s) {
        s.onMouse([this](int st) { log.push_back("second " + std::to_string(st)); });
        s.onTap([this] { log.push_back("second tap"); });
    });
    behaviour("after", [this](TestScript& s) {
        s.onMouseOver(s.scene().placed("K"),
                      [this](int st) { log.push_back("scene on K " + std::to_string(st)); });
        s.onTap([this] { log.push_back("scene tap"); });
        s.onReleaseAnywhere([this] { log.push_back("scene release"); });
    });
    start(1, R"({"behaviours": [{"name": "after"}],
      "actors": [{"type": "box", "x": 100, "y": 100, "id": "K",
                  "behaviours": [{"name": "first"}, {"name": "second"}]}]})");
    move(110, 110);
    log.clear();
    press(110, 110);
    // "second tap" is missing too: a tap listener needs no hit, but it goes with the actor that
    // carries it. The scene's own tap still arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"first 3", "scene tap"}));
    log.clear();
    release(110, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"scene release"}));
    EXPECT_TRUE(scene()->actorsOfType("box").empty());
    // The handle found by name outlives the actor and reports that it is gone.
    EXPECT_FALSE(scene()->placed("K").live());
}

TEST_F(InputScene, EnterAndLeaveOnMoves) {
    start(1, kThreeBoxes);
    // Starts from a known place outside every box, so the next move is a true entry.
    move(0, 0);
    log.clear();
    move(105, 105);  // into A only
    move(110, 105);  // still in A
    move(125, 115);  // into B, still in A
    move(0, 0);      // out of both
    // The second move logs nothing, since state 1 marks a crossing and (110, 105) is above B's top
    // edge at 110. Leaving follows registration order as well, so A comes before B.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A 1", "watch-A 1", "B 1", "A -1", "B -1", "watch-A -1"}));
}

// First the press lands on nothing and the release on C, which gets a 5 without a 3. Then the
// press lands on C and the release elsewhere, so C gets a 3 and a -1 but no 5.
TEST_F(InputScene, ReleaseOnAnActorFiresWhereverThePressBegan) {
    start(1, kThreeBoxes);
    move(700, 20);
    press(700, 20);
    log.clear();
    move(305, 305);
    release(305, 305);
    EXPECT_EQ(log, (std::vector<std::string>{"C 1", "C 5", "release"}));
    log.clear();
    // The pointer is already over C from the release before, so no "C 1" precedes the press.
    press(305, 305);
    move(700, 20);
    release(700, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"C 3", "tap", "C -1", "release"}));
}

TEST_F(InputScene, DisabledScriptsHearNothingUntilEnabled) {
    start(1, kThreeBoxes);
    // The point (110, 105) is inside A alone, so with "rec" off on A and "watch" off on the scene
    // nobody is left to log.
    placed("A")->enableScript("rec", false);
    scene()->enableScript("watch", false);
    move(110, 105);
    click(110, 105);
    EXPECT_TRUE(log.empty()) << log.front();
    placed("A")->enableScript("rec", true);
    click(110, 105);
    // "watch" is still off, hence no tap or release entry. The pointer has not moved, so no "A 1"
    // comes either.
    EXPECT_EQ(log, (std::vector<std::string>{"A 3", "A 5"}));
}

TEST_F(Input, PollingInOneFrame) {
    std::vector<std::string> seen;
    behaviour("poll", [&](TestScript& s) {
        s.onFrame([&, ps = &s] {
            eng::Actor* k = ps->scene().placed("K").get();
            seen.push_back(std::string(engine().input().pointerHeld() ? "held " : "") +
                           (engine().input().pressedThisFrame() ? "pressed " : "") +
                           (engine().input().releasedThisFrame() ? "released " : "") +
                           (k && engine().input().pressedOnThisFrame(*k) ? "onK" : ""));
        });
    });
    start(
        1,
        R"({"behaviours": [{"name": "poll"}], "actors": [{"type": "box", "x": 100, "y": 100, "id": "K"}]})");
    // Both events wait for the same frame, which therefore sees a press and a release but no held
    // pointer.
    queue({plat::InputKind::PointerDown, 110, 110, 0});
    queue({plat::InputKind::PointerUp, 110, 110, 0});
    advanceFrames(1);
    press(300, 300);
    advanceFrames(1);
    release(300, 300);
    // One entry a frame: press and release each run a frame of their own, so the four calls from
    // the first advanceFrames on give four entries. The second press is at (300, 300), off K, so
    // "onK" is absent.
    EXPECT_EQ(seen, (std::vector<std::string>{"pressed released onK", "held pressed ", "held ",
                                              "released "}));
    EXPECT_EQ(engine().input().pointerX(), 300);
}

}  // namespace
}  // namespace engine_tests
