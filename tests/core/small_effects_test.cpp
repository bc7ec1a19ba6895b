// The behaviours that only scene data bring in, on fixture scenes: the picture close-up's turn-over
// and close buttons, the blood spurt, the animation chooser, and drag and drop. The fixture adds
// the resource types no shipped scene uses (face and exit pictures, the three drops, two crates).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/registration.h"
#include "interaction_kit.h"

namespace {

using Json = nlohmann::json;
using interaction_kit::BarLog;
using interaction_kit::InvBStandIn;

// Type ids go up in steps of two because the fixture gives each type it adds the sprite with the
// next id, so type 369 uses sprite 370.
constexpr int kFace = 369, kClose = 371, kTurn = 373, kExit = 375;
constexpr int kDropLarge = 728, kDropSmall = 730, kDropMedium = 732;
constexpr int kCrate = 2000, kPlank = 2002;  // fixture types: 100 x 50 and 900 x 20
constexpr int kRightArrow = 70;

// Gives a sprite one single-frame animation per name, all of size w x h, with ids counted from 0
// in the order of the names.
Json sprite(int id, const std::vector<std::string>& names, int w, int h) {
    Json anims = Json::array();
    for (size_t i = 0; i < names.size(); ++i)
        anims.push_back({{"id", i},
                         {"name", names[i]},
                         {"label", names[i]},
                         {"frames", 1},
                         {"width", w},
                         {"height", h},
                         {"duration", 100}});
    return {{"id", id}, {"kind", "piece"}, {"animations", anims}};
}

// A placed actor, with chooseANIMB showing `anim` when one is given.
Json placed(int type, double x, double y, const char* anim = nullptr) {
    Json a = {{"type", type}, {"x", x}, {"y", y}};
    // Without a name the behaviour is left out altogether, so the actor keeps the look it is
    // created with.
    if (anim)
        a["behaviours"] =
            Json::array({Json{{"name", "chooseANIMB"}, {"values", {{"anim", anim}}}}});
    return a;
}

// A placed actor carrying one behaviour with these values.
Json with(int type, double x, double y, const char* behaviour, const Json& values) {
    return {{"type", type},
            {"x", x},
            {"y", y},
            {"behaviours", Json::array({Json{{"name", behaviour}, {"values", values}}})}};
}

class SmallEffects : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The shipped resources are read, extended and put back as asset text. This has to happen
        // before `loadResources()`, which would otherwise load them without the added types.
        Json res = Json::parse(platform().readText("assets/data/resources.json").value_or("{}"));
        // Adds an actor type together with its sprite, numbered id + 1. Only the drops get a
        // dynamic body, as they are the ones that must fly.
        auto type = [&](int id, const char* name, const std::vector<std::string>& anims, int w,
                        int h, bool dynamic) {
            Json t = {{"id", id},
                      {"name", name},
                      {"sprite", id + 1},
                      {"group", -1},
                      {"behaviours", Json::array()}};
            if (dynamic) t["physics"] = {{"body", "dynamic"}};
            res["actorTypes"].push_back(t);
            res["sprites"].push_back(sprite(id + 1, anims, w, h));
        };
        // The odd names are there for the test of how a face's name is read as a number: text
        // only, a digit followed by text, a leading space, and nothing at all.
        type(kFace, "facePicture", {"1", "2", "3", "4", "x", "3x", " 2", ""}, 200, 300, false);
        type(kExit, "exitPicture", {"Animation 0"}, 200, 300, false);
        type(kDropLarge, "dropLarge", {"Animation 0"}, 6, 10, true);
        type(kDropSmall, "dropSmall", {"Animation 0"}, 4, 6, true);
        type(kDropMedium, "dropMedium", {"Animation 0"}, 5, 8, true);
        type(kCrate, "crate", {"Animation 0"}, 100, 50, false);
        type(kPlank, "plank", {"Animation 0"}, 900, 20, false);
        setAssetText("assets/data/resources.json", res.dump());
        loadResources();
        // Stops here if the loader objects to the added data, which would otherwise show up as
        // puzzling failures in the tests.
        ASSERT_TRUE(engine().tracer().dataErrors().empty())
            << engine().tracer().dataErrors().front();
        core::registerNavigation(engine().scripts());
        auto log = bar;
        engine().scripts().addBehaviour("invB",
                                        [log] { return std::make_unique<InvBStandIn>(log); });
        // The state an open close-up leaves: selection `POPUP` and pointer drawing off. The close
        // button has to undo both, and a test can see that it did.
        engine().attributes().set("SELEZ", "POPUP");
        engine().attributes().set("pointerDraw", false);
    }

    // A scene of that name with the bar stand-in and these actors.
    void enterScene(const std::string& name, const Json& actors) {
        // Gravity is zero so that a drop keeps the direction it was thrown in, which `direction()`
        // reads from its velocity later.
        Json scene = {
            {"gravity", Json::array({0, 0})},
            {"layers", Json::array({Json{{"id", 0}, {"name", "actors"}}})},
            {"behaviours", Json::array({Json{{"name", "invB"}, {"values", Json::object()}}})},
            {"actors", actors}};
        // A new id each time, as one test may enter several scenes.
        const int id = nextId++;
        addScene(id, name, scene.dump());
        goTo(id);
        advanceFrames(1);
        platform().sounds.clear();
    }
    eng::Actor* first(int type) const {
        auto all = actors(type);
        return all.empty() ? nullptr : all.front();
    }
    // The animation name of each face. The tests compare the list with the order in which the
    // faces were placed.
    std::vector<std::string> faces() const {
        std::vector<std::string> out;
        for (eng::Actor* a : actors(kFace)) out.push_back(a->animation());
        return out;
    }
    // Needs a turn-over button in the scene; there is no check for a missing one.
    eng::Value turnAttr(const char* name) const {
        return first(kTurn)->getAttribute("ActorEvents_373", name);
    }

    std::shared_ptr<BarLog> bar = std::make_shared<BarLog>();
    int nextId = 500;
};

// ---------------------------------------------------------------- picture close-up buttons

// Two numbered faces and one that is no number, the turn-over button at (600, 400), the close
// button at (700, 400) and a right arrow dimmed by the open close-up.
Json pictureCloseUp() {
    return Json::array({placed(kFace, 50, 40, "1"), placed(kFace, 300, 40, "3"),
                        placed(kFace, 550, 40, "x"), placed(kTurn, 600, 400),
                        placed(kClose, 700, 400),
                        Json{{"type", kRightArrow}, {"x", 756}, {"y", 68}, {"group", 5}}});
}

// Timeline of one turn: the pictures narrow for 300 ms, change face while they are thinnest, then
// widen again for about as long.
TEST_F(SmallEffects, TurnOverChangesEveryFaceTogether) {
    enterScene("pictures", pictureCloseUp());
    ASSERT_EQ(faces(), (std::vector<std::string>{"1", "3", "x"}));
    // `abi` tells whether the button accepts a press, `front` which side is showing.
    ASSERT_TRUE(turnAttr("abi").boolean());
    ASSERT_TRUE(turnAttr("front").boolean());

    ASSERT_TRUE(pressActor(kTurn));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    EXPECT_FALSE(turnAttr("abi").boolean());
    advanceMs(150);
    for (eng::Actor* f : actors(kFace)) {
        // Half of the 300 ms has passed, so the width is near 0.5. The slack of 0.06 stands for 18
        // ms, about one frame. Only x is scaled.
        EXPECT_NEAR(f->scaleX(), 0.5, 0.06);
        EXPECT_EQ(f->scaleY(), 1);
    }
    EXPECT_EQ(faces(), (std::vector<std::string>{"1", "3", "x"}));
    advanceMs(150);  // 300 ms after the press
    EXPECT_EQ(faces(), (std::vector<std::string>{"2", "4", "x"}))
        << "a face that is no number keeps its look";
    EXPECT_FALSE(turnAttr("front").boolean());
    EXPECT_TRUE(turnAttr("abi").boolean()) << "ready as the pictures start to widen";
    // 620 ms after the press in all, when the widening is over and the scale must be exactly 1
    // again.
    advanceMs(320);
    for (eng::Actor* f : actors(kFace))
        EXPECT_EQ(std::make_pair(f->scaleX(), f->scaleY()), std::make_pair(1.0, 1.0));

    // And back to the front faces.
    ASSERT_TRUE(pressActor(kTurn));
    // Turning back subtracts what the first turn added: 2 becomes 1 and 4 becomes 3.
    advanceMs(300);
    EXPECT_EQ(faces(), (std::vector<std::string>{"1", "3", "x"}));
    EXPECT_TRUE(turnAttr("front").boolean());
}

// Each face's animation name is read as the number it begins with.
TEST_F(SmallEffects, TurnOverReadsEachFaceAsTheNumberItBeginsWith) {
    // From the front side a turn adds one to the number: `3x` is read as 3 and becomes `4`, and
    // the space before 2 is skipped, which gives `3`. `x` and the empty name hold no number and
    // stay.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"1", "2"}, {"x", "x"}, {"3x", "4"}, {" 2", "3"}, {"", ""}};
    Json actors = Json::array({placed(kTurn, 600, 400)});
    for (size_t i = 0; i < rows.size(); ++i)
        actors.push_back(placed(kFace, 10 + 100 * i, 40, rows[i].first));
    enterScene("pictures", actors);
    std::vector<std::string> before, after;
    for (const auto& [from, to] : rows) {
        before.push_back(from);
        after.push_back(to);
    }
    ASSERT_EQ(faces(), before);
    ASSERT_TRUE(pressActor(kTurn));
    advanceMs(300);
    EXPECT_EQ(faces(), after) << "a name that begins with no number keeps its look";
}

TEST_F(SmallEffects, TurnOverIgnoresPressesUntilTheFacesChange) {
    enterScene("pictures", pictureCloseUp());
    ASSERT_TRUE(pressActor(kTurn));
    advanceMs(150);
    platform().sounds.clear();
    // Comes 150 ms into the turn, before the faces change, so `abi` is still false and the press
    // is dropped.
    ASSERT_TRUE(pressActor(kTurn));
    EXPECT_TRUE(soundsPlayed().empty()) << "not even the knock";
    // Now 850 ms after the first press. Had the second press been kept for later, the faces would
    // have turned back to 1 and 3 by now.
    advanceMs(700);
    EXPECT_EQ(faces(), (std::vector<std::string>{"2", "4", "x"})) << "one turn only";
    EXPECT_FALSE(turnAttr("front").boolean());
}

TEST_F(SmallEffects, TurnOverAcceptsAPressWhileThePicturesWiden) {
    enterScene("pictures", pictureCloseUp());
    ASSERT_TRUE(pressActor(kTurn));
    // 100 ms of the 300 ms widening are done, so the width is about a third, between the two
    // bounds below.
    advanceMs(400);  // widening since 300 ms
    const double widened = first(kFace)->scaleX();
    ASSERT_GT(widened, 0.2);
    ASSERT_LT(widened, 0.5);
    platform().sounds.clear();
    ASSERT_TRUE(pressActor(kTurn));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    advanceMs(100);
    EXPECT_LT(first(kFace)->scaleX(), widened) << "it narrows again from where it was";
    // The faces do not change at once on the second press; they wait for its own 300 ms, just as
    // on the first.
    EXPECT_EQ(faces(), (std::vector<std::string>{"2", "4", "x"}));
    advanceMs(200);  // 300 ms after the second press
    EXPECT_EQ(faces(), (std::vector<std::string>{"1", "3", "x"}));
}

// With no picture to narrow, the timing still runs: the side changes and the button is ready again
// after 300 ms.
TEST_F(SmallEffects, TurnOverWithoutFacesStillKnocksAndTurns) {
    enterScene("pictures", Json::array({placed(kTurn, 600, 400)}));
    ASSERT_TRUE(pressActor(kTurn));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{385});
    advanceMs(300);
    EXPECT_FALSE(turnAttr("front").boolean());
    EXPECT_TRUE(turnAttr("abi").boolean());
}

TEST_F(SmallEffects, CloseButtonEndsThePictureCloseUpAndRestoresTheRoom) {
    enterScene("pictures", pictureCloseUp());
    // Dimmed by hand, so that the return to full opacity below is the close button's doing.
    first(kRightArrow)->setOpacity(0.1);
    ASSERT_TRUE(pressActor(kClose));
    // Faces, turn-over button and the close button itself all go with one press.
    EXPECT_TRUE(actors(kFace).empty());
    EXPECT_TRUE(actors(kTurn).empty());
    EXPECT_TRUE(actors(kClose).empty());
    EXPECT_EQ(first(kRightArrow)->opacity(), 1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{184});
    EXPECT_TRUE(attr("pointerDraw").boolean());
    // The whole log is compared: the bar gets this event once and no other.
    EXPECT_EQ(bar->events, std::vector<std::string>{"SELEZ"});
    EXPECT_EQ(attr("SELEZ").text(), "z") << "at once, not only 100 ms later";
}

TEST_F(SmallEffects, ClosingDuringATurnLeavesNothingOfIt) {
    enterScene("pictures", pictureCloseUp());
    ASSERT_TRUE(pressActor(kTurn));
    advanceMs(100);
    ASSERT_TRUE(pressActor(kClose));
    platform().sounds.clear();
    // Reaches 800 ms after the turn began, past the face change due at 300 ms and the end of the
    // widening. The steps still pending must find the pictures gone and do nothing.
    advanceMs(700);
    EXPECT_TRUE(actors(kFace).empty());
    EXPECT_TRUE(actors(kTurn).empty());
    EXPECT_TRUE(soundsPlayed().empty());
}

// In a scene named `uscita` the same button removes the exit pictures and itself, and leaves faces
// and turn-over button alone. It restores the arrow and the selection, but plays no sound, sends
// the bar nothing and leaves pointer drawing off.
TEST_F(SmallEffects, CloseButtonInUscitaServesOnlyTheExitPictures) {
    Json actors = pictureCloseUp();
    actors.push_back(placed(kExit, 100, 60));
    actors.push_back(placed(kExit, 400, 60));
    enterScene("uscita", actors);
    first(kRightArrow)->setOpacity(0.1);
    ASSERT_TRUE(pressActor(kClose));
    // `this->` is needed because the local `actors` array hides the fixture's method of that name.
    EXPECT_TRUE(this->actors(kExit).empty());
    EXPECT_EQ(this->actors(kFace).size(), 3u);
    EXPECT_EQ(this->actors(kTurn).size(), 1u);
    EXPECT_TRUE(this->actors(kClose).empty());
    EXPECT_EQ(first(kRightArrow)->opacity(), 1);
    EXPECT_EQ(attr("SELEZ").text(), "z");
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_FALSE(attr("pointerDraw").boolean());
    EXPECT_TRUE(bar->events.empty());
}

// ---------------------------------------------------------------- blood spurt

class BloodSpurt : public SmallEffects {
  protected:
    static constexpr double kX = 400, kY = 200;

    // The crate only carries the behaviour; its position is the point the expected drop positions
    // are measured from.
    void enterSpurt(const Json& values = Json::object()) {
        enterScene("spurt", Json::array({with(kCrate, kX, kY, "sangueB", values)}));
    }
    eng::Actor* source() const { return first(kCrate); }
    // Counts by type and lists types without drops as 0, so a whole map can be compared at once.
    std::map<int, size_t> drops() const {
        return {{kDropLarge, actors(kDropLarge).size()},
                {kDropSmall, actors(kDropSmall).size()},
                {kDropMedium, actors(kDropMedium).size()}};
    }
    size_t dropCount() const {
        size_t n = 0;
        for (auto [type, count] : drops()) n += count;
        return n;
    }
    // Direction of flight in whole degrees from +x towards +y, in [0, 360).
    static double direction(const eng::Actor& a) {
        // `atan2` gives angles from -180 to 180, so negative ones are shifted by 360: a velocity
        // of (-1, -1) gives -135 and becomes 225. As y grows downwards, that is up and to the
        // left.
        double d = std::atan2(a.velocityY(), a.velocityX()) * 180 / M_PI;
        return d < 0 ? d + 360 : d;
    }
    void go() { source()->sendEvent("sangueB", "go"); }
};

TEST_F(BloodSpurt, GoBurstsFiveAndFlowsThreeATickForOneSecond) {
    enterSpurt();
    // Keeps the go short of the first tick at 100 ms, so the counts right after it show the burst
    // alone.
    advanceMs(50);
    go();
    ASSERT_EQ(actors(kDropLarge).size(), 5u);
    EXPECT_EQ(dropCount(), 5u);
    EXPECT_TRUE(source()->getAttribute("sangueB", "blood").boolean());
    for (eng::Actor* d : actors(kDropLarge)) {
        // The burst starts within 10 px of the source in x, and from 7 px above to 13 px below it
        // in y.
        EXPECT_GE(d->x(), kX - 10);
        EXPECT_LE(d->x(), kX + 10);
        EXPECT_GE(d->y(), kY - 7);
        EXPECT_LE(d->y(), kY + 13);
        // Half a degree of slack, as the angle is worked back from the two velocity components.
        EXPECT_GE(direction(*d), 210 - 0.5);
        EXPECT_LE(direction(*d), 250 + 0.5);
    }

    advanceMs(60);  // the first tick, 100 ms into the scene
    std::vector<int> order;
    auto all = scene()->actors();
    // The newest actors stand at the end of the list, so the last three are the drops of this
    // tick, in the order they were thrown.
    for (size_t i = all.size() - 3; i < all.size(); ++i) order.push_back(all[i]->typeId());
    EXPECT_EQ(order, (std::vector<int>{kDropSmall, kDropMedium, kDropLarge}));
    for (size_t i = all.size() - 3; i < all.size(); ++i) {
        // The flow spreads wider than the burst: its directions start at 180 degrees instead of
        // 210.
        EXPECT_GE(direction(*all[i].get()), 180 - 0.5);
        EXPECT_LE(direction(*all[i].get()), 250 + 0.5);
    }

    advanceMs(1000);  // past 1000 ms after the go: ten ticks flowed
    // Ten ticks give ten drops of each type, and the burst adds its five to the large ones: 15 +
    // 10 + 10 = 35.
    const std::map<int, size_t> expected = {{kDropLarge, 15}, {kDropSmall, 10}, {kDropMedium, 10}};
    EXPECT_EQ(drops(), expected);
    EXPECT_FALSE(source()->getAttribute("sangueB", "blood").boolean());
    advanceMs(2000);
    EXPECT_EQ(drops(), expected) << "no more, and none removed";
}

// The stop set by the first go ends the flow; a second go neither postpones it nor adds a second
// stream.
TEST_F(BloodSpurt, SecondGoBurstsAgainButTheFlowStopsAfterTheFirst) {
    enterSpurt();
    advanceMs(50);
    go();
    advanceMs(500);
    const size_t before = dropCount();
    go();
    // Only the burst is added at once; the flow's own drops wait for the next tick.
    EXPECT_EQ(dropCount(), before + 5);
    advanceMs(520);  // just past 1000 ms after the first go
    const size_t stopped = dropCount();
    EXPECT_EQ(stopped, 40u);  // two bursts and ten ticks of three
    advanceMs(700);
    EXPECT_EQ(dropCount(), stopped);
}

TEST_F(BloodSpurt, BloodSetByTheDataFlowsFromTheFirstTick) {
    enterSpurt({{"blood", true}});
    advanceMs(350);
    // Ticks at 100, 200 and 300 ms with three drops each. The next 1000 ms bring ten more ticks,
    // so 9 + 30 = 39.
    EXPECT_EQ(dropCount(), 9u);
    advanceMs(1000);
    EXPECT_EQ(dropCount(), 39u) << "still flowing without any go";
    go();
    advanceMs(1100);
    const size_t stopped = dropCount();
    advanceMs(500);
    EXPECT_EQ(dropCount(), stopped) << "a go ends it a second later";
}

TEST_F(BloodSpurt, DisabledTicksThrowNothingButGoStillBursts) {
    enterSpurt({{"blood", true}});
    // Switched off before the first tick. This silences the tick but not the handler of `go`,
    // which still throws its burst of five.
    source()->enableScript("sangueB", false);
    advanceMs(500);
    EXPECT_EQ(dropCount(), 0u);
    go();
    EXPECT_EQ(actors(kDropLarge).size(), 5u);
    advanceMs(500);
    EXPECT_EQ(dropCount(), 5u);
}

// ---------------------------------------------------------------- animation chooser

TEST_F(SmallEffects, ChooserSetsTheAnimationAtCreation) {
    // The behaviour is present but its `anim` value is not, which must leave the look alone.
    Json noValue = {
        {"type", 21},
        {"x", 0},
        {"y", 0},
        {"behaviours", Json::array({Json{{"name", "chooseANIMB"}, {"values", Json::object()}}})}};
    // Here `anim` is a number in the data, not text; 4 has to find the animation named `4`.
    Json number = {
        {"type", kFace},
        {"x", 0},
        {"y", 0},
        {"behaviours", Json::array({Json{{"name", "chooseANIMB"}, {"values", {{"anim", 4}}}}})}};
    enterScene("chooser", Json::array({placed(21, 0, 0, "4a"), placed(21, 200, 0, "nothing"),
                                       noValue, number}));
    auto doors = actors(21);
    ASSERT_EQ(doors.size(), 3u);
    EXPECT_EQ(doors[0]->animation(), "4a");
    EXPECT_EQ(doors[1]->animation(), "1c") << "a name the sprite lacks keeps the look";
    EXPECT_EQ(doors[2]->animation(), "1c");
    EXPECT_EQ(first(kFace)->animation(), "4");
}

// ---------------------------------------------------------------- drag and drop

class DragDrop : public SmallEffects {
  protected:
    // Each further crate is placed 20 px right and 10 px down, so crates of 100 x 50 overlap and
    // one press can reach several.
    void enterCrates(const Json& values = Json::object(), int count = 1) {
        Json a = Json::array();
        for (int i = 0; i < count; ++i)
            a.push_back(with(kCrate, 100 + 20 * i, 100 + 10 * i, "DragandDrop", values));
        enterScene("drag", a);
    }
    // `at()` throws for a crate that does not exist, instead of returning null as `first()` does.
    eng::Actor* crate(int n = 0) const { return actors(kCrate).at(size_t(n)); }
    eng::Value get(const char* name, int n = 0) const {
        return crate(n)->getAttribute("DragandDrop", name);
    }
    std::pair<double, double> at(int n = 0) const { return {crate(n)->x(), crate(n)->y()}; }
};

TEST_F(DragDrop, FollowsTheFingerAtItsGrabOffsetWithOneSoundEach) {
    enterCrates();
    press(130, 120);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{184});
    EXPECT_EQ(at(), std::make_pair(100.0, 100.0)) << "it does not move in the frame of the grab";
    EXPECT_TRUE(get("Grabbed").boolean());
    // The offset is the actor's position minus the finger's: 100 - 130 = -30 and 100 - 120 = -20.
    // It is fixed at the grab and added to the finger on every move.
    EXPECT_EQ(get("X Offset").number(), -30);
    EXPECT_EQ(get("Y Offset").number(), -20);
    EXPECT_EQ(get("Old X").number(), 130);
    EXPECT_EQ(get("Old Y").number(), 120);

    // A speed given during the hold would make the crate drift away from the finger, so the next
    // move has to cancel it.
    crate()->setVelocity(5, 0);
    move(230, 220);
    // Finger plus offset: 230 - 30 = 200 and 220 - 20 = 200.
    EXPECT_EQ(at(), std::make_pair(200.0, 200.0));
    EXPECT_EQ(crate()->velocityX(), 0) << "held, it keeps no speed";
    move(330, 150);
    EXPECT_EQ(at(), std::make_pair(300.0, 130.0));
    release(330, 150);
    EXPECT_FALSE(get("Grabbed").boolean());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{184, 380}));
    EXPECT_EQ(at(), std::make_pair(300.0, 130.0));
    // After the release the finger no longer matters to the crate.
    move(500, 300);
    EXPECT_EQ(at(), std::make_pair(300.0, 130.0));
    EXPECT_EQ(get("Old X").number(), 130) << "kept for other scripts";
}

// `soundABI` decides whether a grab is heard. Starting at false it mutes only the first grab; from
// the first drop on, grab and drop sound in turn.
TEST_F(DragDrop, SoundsAlternateFromTheDataValue) {
    enterCrates({{"soundABI", false}});
    drag(130, 120, 200, 200, 2);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380}) << "a silent grab, then the drop sound";
    // The first drag left the crate at (170, 180), so this press lands exactly on its top left
    // corner, which counts as over it.
    drag(170, 180, 300, 300, 2);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 184, 380}));
}

TEST_F(DragDrop, EveryActorUnderThePressMovesWithItsOwnOffset) {
    enterCrates(Json::object(), 2);  // at (100, 100) and (120, 110)
    // Inside both crates, with offsets (-50, -30) and (-30, -20). After the move to (250, 230)
    // they stand at (200, 200) and (220, 210), still 20 and 10 px apart.
    press(150, 130);
    move(250, 230);
    EXPECT_EQ(at(0), std::make_pair(200.0, 200.0));
    EXPECT_EQ(at(1), std::make_pair(220.0, 210.0));
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{184, 184}));
}

TEST_F(DragDrop, StaysOnTheScreenUnlessAllowedOff) {
    enterCrates();
    press(130, 120);
    move(790, 470);
    // Unlimited it would stand at (760, 450). The screen is 800 x 480 and the crate 100 x 50, so x
    // stops at 700 and y at 430.
    EXPECT_EQ(at(), std::make_pair(700.0, 430.0));
    move(-50, -50);
    EXPECT_EQ(at(), std::make_pair(0.0, 0.0));
    // The offset is not altered while the edge holds the crate back, so there is no jump when the
    // finger returns.
    move(400, 300);
    EXPECT_EQ(at(), std::make_pair(370.0, 280.0)) << "back under the finger at its offset";
    release(400, 300);

    // Setting this value to false lifts the limit, and the same moves now give finger plus offset,
    // even below 0.
    enterCrates({{"Cannot Exit Screen", false}});
    press(130, 120);
    move(790, 470);
    EXPECT_EQ(at(), std::make_pair(760.0, 450.0));
    move(-50, -50);
    EXPECT_EQ(at(), std::make_pair(-80.0, -70.0));
    release(-50, -50);

    // Wider than the screen: it sits at 0.
    enterScene("drag", Json::array({with(kPlank, 0, 200, "DragandDrop", Json::object())}));
    press(450, 210);
    move(600, 300);
    // 800 - 900 leaves no room to move, so x stays at 0 instead of turning negative, while y
    // follows freely: 300 - 10 = 290.
    EXPECT_EQ(first(kPlank)->x(), 0);
    EXPECT_EQ(first(kPlank)->y(), 290);
}

TEST_F(DragDrop, TheGrabNeedsThePressItselfOverTheActor) {
    enterCrates();
    press(400, 400);
    // The finger passes over the crate while already down. Only a press that begins on the crate
    // may grab it.
    move(130, 120);
    move(200, 200);
    release(200, 200);
    EXPECT_FALSE(get("Grabbed").boolean());
    EXPECT_EQ(at(), std::make_pair(100.0, 100.0));
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(DragDrop, DisabledItNeitherGrabsNorMovesAndAHeldActorStaysHeld) {
    enterCrates();
    crate()->enableScript("DragandDrop", false);
    drag(130, 120, 300, 300, 2);
    EXPECT_FALSE(get("Grabbed").boolean());
    EXPECT_EQ(at(), std::make_pair(100.0, 100.0));

    crate()->enableScript("DragandDrop", true);
    press(130, 120);
    // Disabled in the middle of a hold, so neither the move nor the release reaches the behaviour
    // and `Grabbed` stays true.
    crate()->enableScript("DragandDrop", false);
    move(230, 220);
    release(230, 220);
    EXPECT_EQ(at(), std::make_pair(100.0, 100.0));
    EXPECT_TRUE(get("Grabbed").boolean()) << "it never saw the release";

    crate()->enableScript("DragandDrop", true);
    platform().sounds.clear();
    // This point is outside the crate at (100, 100). As the hold never ended, the crate jumps to
    // the finger with the old offset: 500 - 30 = 470 and 400 - 20 = 380.
    press(500, 400);  // anywhere: it is still held
    EXPECT_EQ(at(), std::make_pair(470.0, 380.0));
    release(500, 400);
    EXPECT_FALSE(get("Grabbed").boolean());
    // Only the drop sound: the press continued the old hold and was no new grab.
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
}

}  // namespace
