// The sibling circuit board on fixture scenes: circuit pieces turned a quarter turn with their
// link group, pulses passed on, split and swallowed, passive lamps lit on the way, and lamps
// whose count of three locks the board and ends the puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "machines_effects_kit.h"

namespace {

using namespace machines_kit;

// Builds small circuit scenes from JSON, drives them with presses, hand-placed pulses and elapsed
// time, then reads back angles, animations, sounds and script attributes. Pulses tie the parts
// together: a ready piece or splitter consumes a live one and creates new ones, a passive lamp
// lets it through, and a lamp consumes it and starts a count. Placed actors are looked up by the
// id given here, while pulses appear at run time and are found by type. A test must enter its
// scene first, then run at least one frame after laying a pulse before the contact shows.
class CrotCircuit : public MachinesFixture {
  protected:
    // Pieces sharing a num form a link group and turn together; master marks the piece that
    // answers the go event.
    static Json piece(const std::string& id, double x, double y, double angle = 0, int num = 0,
                      bool master = false) {
        return named(turned(with(kPiece, x, y, "Crot", {{"num", num}, {"master", master}}), angle),
                     id);
    }
    static Json splitter(const std::string& id, double x, double y) {
        return named(with(kSplitter, x, y, "switchDirB"), id);
    }
    static Json passive(const std::string& id, double x, double y) {
        return named(with(kPassiveLamp, x, y, "circuitLampP"), id);
    }
    static Json lamp(const std::string& id, double x, double y) {
        return named(with(kLamp, x, y, "circuitLamp"), id);
    }

    // A still pulse laid over the point, touching what lies there on the next step. A
    // reference, since a swallowed pulse is freed at the end of its frame.
    eng::ActorRef pulseAt(double x, double y, const std::string& look = "") {
        eng::ActorRef p = scene()->createActor(kPulse, x, y);
        // An empty look keeps the animation the pulse is created with, which pieces and splitters
        // take as live; "Animation 0" is the look they ignore.
        if (p && !look.empty()) p->setAnimation(look);
        return p;
    }
    // A still pulse over the entry strip of a piece at angle 0, or over a target's top-left.
    eng::ActorRef pulseOn(const eng::Actor* target) {
        return pulseAt(target->x() + 1, target->y() + 1);
    }
    int pulses() const { return int(actors(kPulse).size()); }
    double angleOf(const std::string& id) const { return placed(id)->angle(); }
    bool flag(const std::string& id, const std::string& script, const std::string& name) const {
        return scriptAttr(placed(id), script, name).boolean();
    }
    int count(int sound) const {
        auto s = soundsPlayed();
        return int(std::count(s.begin(), s.end(), sound));
    }
    // Direction of a pulse's motion in whole degrees, 0 right, 90 down.
    static double heading(const eng::Actor* p) {
        // Screen y grows downwards, so a positive angle points down. Adding 360 before the modulo
        // folds negative results, so -90 (up) reads 270, and a full 360 reads 0. A pulse at rest
        // also reads 0.
        double d = std::atan2(p->velocityY(), p->velocityX()) * 180 / 3.14159265358979;
        return std::fmod(std::round(d) + 360, 360);
    }
};

TEST_F(CrotCircuit, APressTurnsThePieceAndItsLinkGroupAQuarterTurnIn45Frames) {
    // The three pieces of group 2 start at different angles, so the test tells a turn relative to
    // each piece's own angle from a turn to one shared angle. Group 3 must stay still.
    enter(Json::array({piece("alone", 100, 100), piece("a", 200, 100, 0, 2),
                       piece("b", 300, 100, 90, 2), piece("c", 400, 100, 270, 2),
                       piece("other", 500, 100, 0, 3)}));
    clickOn(placed("alone"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{386});
    advanceFrames(60);
    EXPECT_EQ(angleOf("alone"), 90);
    EXPECT_EQ(angleOf("a"), 0);

    pressOn(placed("a"));
    EXPECT_TRUE(flag("b", "Crot", "rot"));
    advanceFrames(44);
    EXPECT_EQ(angleOf("a"), 90);
    EXPECT_TRUE(flag("a", "Crot", "rot"));  // comes to rest on the next frame
    advanceFrames(1);
    EXPECT_FALSE(flag("a", "Crot", "rot"));
    EXPECT_EQ(angleOf("b"), 180);
    EXPECT_EQ(angleOf("c"), 0);  // from 270 to 0, not 360
    EXPECT_EQ(angleOf("other"), 0);
    EXPECT_EQ(angleOf("alone"), 90);
    // Two presses give two sounds, although the second one turned three pieces: linked pieces turn
    // silently.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{386, 386}));
}

TEST_F(CrotCircuit, LinkedPiecesTurnWhateverTheirOwnState) {
    enter(Json::array({piece("a", 200, 100, 0, 2), piece("b", 300, 100, 0, 2)}));
    // Readiness (abi) and the lock (blocco) are tested on the pressed piece alone, so b follows a
    // even when it could not be pressed itself.
    placed("b")->setAttribute("Crot", "abi", false);
    placed("b")->setAttribute("Crot", "blocco", true);
    clickOn(placed("a"));
    advanceFrames(50);
    EXPECT_EQ(angleOf("b"), 90);
}

TEST_F(CrotCircuit, IgnoredPressesPlayNoSound) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"while turning",
         [this] {
             clickOn(placed("p"));
             // The arranging press plays its own sound, which has to be forgotten so that the
             // later check hears the second press alone.
             platform().sounds.clear();
         }},
        {"cooling down", [this] { placed("p")->setAttribute("Crot", "abi", false); }},
        {"locked", [this] { placed("p")->setAttribute("Crot", "blocco", true); }},
        {"item selected", [this] { select("fuseSEL"); }},
        {"text shown", [this] { select("TEXT"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, so a selection left by an earlier case is reset here;
        // entering the scene again gives a fresh piece at angle 0.
        select("z");
        enter(Json::array({piece("p", 200, 100)}));
        c.arrange();
        const double before = angleOf("p");
        const bool turning = flag("p", "Crot", "rot");
        clickOn(placed("p"));
        EXPECT_TRUE(soundsPlayed().empty());
        advanceFrames(60);
        // In the first case the running turn still ends at 90: the second press neither stops it
        // nor adds another quarter.
        EXPECT_EQ(angleOf("p"), turning ? 90 : before);
    }
}

TEST_F(CrotCircuit, GoOnTheMasterSendsAPulseTheWayItFacesAndCoolsItDown) {
    enter(Json::array({piece("m", 200, 200, 90, 0, true), piece("n", 400, 200, 0, 0, false)}));
    placed("n")->sendEvent("Crot", "go");
    EXPECT_EQ(pulses(), 0);

    placed("m")->sendEvent("Crot", "go");
    ASSERT_EQ(pulses(), 1);
    eng::Actor* p = actors(kPulse)[0];
    // The pulse starts 20 pixels right of and below the piece's position, so 200 becomes 220 on
    // both axes even with the piece turned.
    EXPECT_EQ(p->x(), 220);
    EXPECT_EQ(p->y(), 220);
    EXPECT_EQ(p->layer(), scene()->frontLayer());
    EXPECT_EQ(heading(p), 90);
    EXPECT_FALSE(flag("m", "Crot", "abi"));
    // `go` tests neither readiness nor the lock.
    placed("m")->setAttribute("Crot", "blocco", true);
    placed("m")->sendEvent("Crot", "go");
    EXPECT_EQ(pulses(), 2);
    // No time passes between the two go events, so the cooling time of about two seconds has one
    // start: still running at 1980 ms, over by 2010 ms.
    advanceMs(1980);
    EXPECT_FALSE(flag("m", "Crot", "abi"));
    advanceMs(30);
    EXPECT_TRUE(flag("m", "Crot", "abi"));
}

TEST_F(CrotCircuit, APieceSwallowsLivePulsesWhileCoolingAndIgnoresOtherLooks) {
    enter(Json::array({piece("p", 200, 200)}));
    eng::ActorRef dead = pulseOn(placed("p"));
    dead->setAnimation("Animation 0");
    advanceFrames(2);
    EXPECT_TRUE(dead.live());
    EXPECT_TRUE(flag("p", "Crot", "abi"));
    // Removed by hand, since an ignored pulse stays in the scene and would spoil the counts below.
    scene()->recycle(dead);

    eng::ActorRef first = pulseOn(placed("p"));
    advanceFrames(1);
    EXPECT_FALSE(first.live());
    // The pulse laid down is gone, so the one counted here is a new one sent on by the piece.
    ASSERT_EQ(pulses(), 1);
    eng::Actor* sent = actors(kPulse)[0];
    EXPECT_EQ(heading(sent), 0);
    scene()->recycle(*sent);

    eng::ActorRef second = pulseOn(placed("p"));
    advanceFrames(1);
    EXPECT_FALSE(second.live());
    EXPECT_EQ(pulses(), 0);  // swallowed: nothing sent on
    advanceMs(2000);
    pulseOn(placed("p"));
    advanceFrames(1);
    EXPECT_EQ(pulses(), 1);
}

TEST_F(CrotCircuit, ASplitterSendsFourPulsesAndSwallowsForTwoSeconds) {
    enter(Json::array({splitter("s", 300, 200)}));
    eng::Actor* s = placed("s");
    EXPECT_EQ(s->animation(), "Animation 1");
    pulseAt(s->x() + 1, s->y() + 1, "Animation 0");  // not live: ignored
    advanceFrames(1);
    EXPECT_TRUE(soundsPlayed().empty());
    // The ignored pulse is cleared away so that the count below holds the split pulses alone.
    for (eng::Actor* p : actors(kPulse)) scene()->recycle(*p);

    pulseOn(s);
    advanceFrames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{640});
    EXPECT_EQ(s->animation(), "Animation 2");
    auto four = actors(kPulse);
    ASSERT_EQ(four.size(), 4u);
    std::vector<double> headings;
    for (eng::Actor* p : four) {
        EXPECT_EQ(p->x(), 320);
        EXPECT_EQ(p->y(), 220);
        headings.push_back(heading(p));
    }
    // The pulses are created in the order right, down, left, up, and the comparison depends on
    // that order.
    EXPECT_EQ(headings, (std::vector<double>{0, 90, 180, 270}));
    for (eng::Actor* p : four) scene()->recycle(*p);

    eng::ActorRef late = pulseOn(s);
    advanceFrames(1);
    EXPECT_FALSE(late.live());
    EXPECT_EQ(pulses(), 0);
    advanceMs(2000);
    EXPECT_EQ(s->animation(), "Animation 1");
    EXPECT_TRUE(flag("s", "switchDirB", "abi"));
}

TEST_F(CrotCircuit, AMasterPulseCrossesAPassiveLampIsPassedOnAndLightsALamp) {
    // The pulse leaves the master at (120, 220) heading right. The y values of the lamps put them
    // across that path, with the relay between them.
    enter(Json::array({piece("m", 100, 200, 0, 0, true), passive("pl", 170, 215),
                       piece("relay", 220, 200), lamp("l", 320, 210)}));
    EXPECT_EQ(placed("l")->animation(), "0");
    placed("m")->sendEvent("Crot", "go");
    advanceMs(1200);
    EXPECT_EQ(placed("pl")->animation(), "Animation 1");
    // 1200 ms is less than the cooling time, so a relay that is not ready shows that it took the
    // pulse and sent it on.
    EXPECT_FALSE(flag("relay", "Crot", "abi"));
    EXPECT_EQ(placed("l")->animation(), "1");
    EXPECT_EQ(pulses(), 0);  // the lamp swallowed it
    // The single 640 comes from the passive lamp; the lamp at the end adds none.
    EXPECT_EQ(count(640), 1);
}

TEST_F(CrotCircuit, APassiveLampLightsForTwoSecondsAndLetsThePulseOn) {
    enter(Json::array({passive("pl", 300, 200)}));
    eng::ActorRef p = pulseOn(placed("pl"));
    p->setAnimation("Animation 0");  // any pulse lights it
    advanceFrames(1);
    EXPECT_TRUE(p.live());
    EXPECT_EQ(placed("pl")->animation(), "Animation 1");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{640});
    scene()->recycle(p);
    pulseOn(placed("pl"));  // lit: no effect
    advanceFrames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{640});
    advanceMs(2000);
    EXPECT_EQ(placed("pl")->animation(), "Animation 0");
}

class CircuitLamps : public CrotCircuit {
  protected:
    // Puts n lamps in a row, away from one of each other kind of part, so that a test can see the
    // board's lock reach all of them.
    void enterLamps(int n) {
        Json a = Json::array();
        for (int i = 0; i < n; ++i) a.push_back(lamp("l" + std::to_string(i), 100 + 60.0 * i, 300));
        a.push_back(passive("pl", 100, 100));
        a.push_back(piece("piece", 300, 100));
        a.push_back(splitter("s", 500, 100));
        enter(a);
    }
    void light(int i) { pulseOn(placed("l" + std::to_string(i))); }
    std::string look(int i) const { return placed("l" + std::to_string(i))->animation(); }
    bool locked() const { return flag("l0", "circuitLamp", "blocco"); }
};

TEST_F(CircuitLamps, ALampSwallowsEveryPulseAndGoesDarkAfterItsCount) {
    enterLamps(1);
    eng::ActorRef p = pulseOn(placed("l0"));
    p->setAnimation("Animation 0");
    advanceFrames(1);
    EXPECT_FALSE(p.live());
    EXPECT_EQ(look(0), "1");
    // Readings on both sides of 500 ms pin down when the lamp counts. It finds one lit lamp,
    // itself, and goes dark about 1000 ms later, some 1.5 s after lighting.
    advanceMs(490);
    EXPECT_EQ(scriptAttr(placed("l0"), "circuitLamp", "counter").number(), 0);
    advanceMs(20);
    EXPECT_EQ(scriptAttr(placed("l0"), "circuitLamp", "counter").number(), 1);
    advanceMs(960);
    EXPECT_EQ(look(0), "1");
    advanceMs(20);
    EXPECT_EQ(look(0), "0");
    EXPECT_FALSE(locked());
}

TEST_F(CircuitLamps, CountsThatDoNotReachExactlyThreeSolveNothing) {
    struct Case {
        const char* what;
        std::function<void()> play;
    };
    const std::vector<Case> cases = {
        {"two together and a third 1.6 s later",
         [this] {
             // Lamps 0 and 1 count two at about 500 ms and are dark by about 1500 ms, so lamp 2,
             // lit at 1600 ms, counts one.
             light(0);
             light(1);
             advanceMs(1600);
             light(2);
         }},
        {"four at once",
         [this] {
             // All four counts find four lit lamps; the test is for exactly three, not for at
             // least three.
             for (int i = 0; i < 4; ++i) light(i);
         }},
        {"a lamp whose look is no number",
         [this] {
             // The looks "0" and "1" serve as the numbers that are added up, so a look that is no
             // number keeps three lit lamps from making three.
             placed("l3")->setAnimation("x");
             for (int i = 0; i < 3; ++i) light(i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterLamps(4);
        c.play();
        advanceMs(3000);
        EXPECT_FALSE(locked());
        EXPECT_TRUE(objMap("circuito").isNull());
        EXPECT_EQ(count(637), 0);
    }
}

TEST_F(CircuitLamps, ThreeLitWithinHalfASecondLockTheBoardAndEndThePuzzle) {
    // Scene 58 must be in the scene table, or the switch at the end of the puzzle would be
    // ignored.
    addSiblingScenes();
    enterLamps(3);
    light(0);
    advanceMs(200);
    light(1);
    advanceMs(200);
    light(2);
    // The third pulse needs a step to touch its lamp, and this must happen before the first lamp
    // counts.
    advanceFrames(1);
    // The first lamp's count, 500 ms after it lit, finds three.
    advanceMs(100);
    EXPECT_TRUE(locked());
    for (const auto& [id, script] :
         std::vector<std::pair<const char*, const char*>>{{"l1", "circuitLamp"},
                                                          {"l2", "circuitLamp"},
                                                          {"pl", "circuitLampP"},
                                                          {"piece", "Crot"},
                                                          {"s", "switchDirB"}})
        EXPECT_TRUE(flag(id, script, "blocco")) << id;
    EXPECT_TRUE(eng::looseEq(objMap("circuito"), 0));
    EXPECT_EQ(count(637), 1);
    // The two later counts find the lock and end the puzzle again.
    advanceMs(400);
    EXPECT_EQ(count(637), 3);
    EXPECT_EQ(look(0), "1");
    EXPECT_TRUE(reachesScene(58, 1500));
    EXPECT_EQ(engine().switcher().state().outColor, (plat::Color{0, 0, 0, 255}));
}

TEST_F(CircuitLamps, AfterTheLockLitLampsStayLitAndPiecesTakeNoPresses) {
    enterLamps(3);  // scene 58 missing: the ending's switch is only logged
    light(0);
    advanceMs(600);  // lamp 0 counted 1 and will go dark 1000 ms after
    pulseOn(placed("pl"));
    light(1);
    // Lamp 0 stays lit until about 1500 ms, so the counts of lamps 1 and 2 at about 1100 ms still
    // include it and reach three.
    light(2);
    advanceFrames(1);
    advanceMs(520);  // lamps 1 and 2 count three
    ASSERT_TRUE(locked());
    EXPECT_EQ(look(0), "1");
    advanceMs(500);
    EXPECT_EQ(look(0), "0");  // its count came before the lock
    EXPECT_EQ(look(1), "1");
    EXPECT_EQ(look(2), "1");
    // Well past the passive lamp's two seconds: it was lit before the lock, yet the lock keeps it
    // from going dark.
    advanceMs(2500);
    EXPECT_EQ(placed("pl")->animation(), "Animation 1");
    platform().sounds.clear();
    clickOn(placed("piece"));
    // Longer than the 45 frames of a turn, so an accepted press would show in the angle.
    advanceFrames(50);
    EXPECT_EQ(angleOf("piece"), 0);
    EXPECT_EQ(count(386), 0);
    EXPECT_TRUE(traced("scene 58 is not in the scene table"));
}

TEST_F(CircuitLamps, ALockedSplitterSplitsOnceMoreThenStaysShut) {
    enterLamps(3);
    for (int i = 0; i < 3; ++i) light(i);
    advanceFrames(1);
    advanceMs(520);
    ASSERT_TRUE(flag("s", "switchDirB", "blocco"));
    eng::Actor* s = placed("s");
    // The splitter is locked but still ready, as no pulse has touched it yet. Splitting depends on
    // readiness alone, so this pulse is split into four.
    pulseOn(s);
    advanceFrames(1);
    EXPECT_EQ(pulses(), 4);
    for (eng::Actor* p : actors(kPulse)) scene()->recycle(*p);
    // Past the two seconds after which an unlocked splitter opens again; the lock prevents that,
    // so the next pulse is swallowed.
    advanceMs(2100);
    EXPECT_EQ(s->animation(), "Animation 2");
    pulseOn(s);
    advanceFrames(1);
    EXPECT_EQ(pulses(), 0);
}

}  // namespace
