// Actors and their scripts: the hit area (scaled and turned about the centre), queries in
// creation order, attributes by name, synchronous events, and the catch boundary round every
// script callback.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resource_data.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using Actors = EngineTest;

// One probe: the scale and the angle in degrees given to the actor, then a point in scene
// coordinates and whether it must hit.
struct HitCase {
    const char* what;
    double scaleX, scaleY, angle;
    double px, py;
    bool hit;
};

// A 40 x 20 box at (100, 100): centre (120, 110).
TEST_F(Actors, HitAreaIsTheFrameScaledAndTurnedAboutItsCentre) {
    start(1, R"({"actors": [{"type": "box", "x": 100, "y": 100}]})");
    eng::Actor* b = actor("box");
    ASSERT_NE(b, nullptr);
    // Left and top edges belong to the area, right and bottom edges do not. Half size spans x 110
    // to 130 and y 105 to 115, so (111, 106) hits and (101, 101) misses. Turned by 90 the box
    // spans x 110 to 130 and y 90 to 130. At 45 degrees the old corner, 20 and 10 off the centre,
    // lies about 21.2 along one of the box's own axes, beyond either half side.
    const HitCase cases[] = {
        {"top-left corner", 1, 1, 0, 100, 100, true},
        {"right edge is out", 1, 1, 0, 140, 110, false},
        {"bottom edge is out", 1, 1, 0, 120, 120, false},
        {"half size keeps the centre", 0.5, 0.5, 0, 111, 106, true},
        {"half size drops the corner", 0.5, 0.5, 0, 101, 101, false},
        {"double size reaches out", 2, 2, 0, 81, 91, true},
        {"scaled on one axis", 1, 0.5, 0, 139, 114, true},
        {"scaled on one axis, out", 1, 0.5, 0, 120, 116, false},
        {"turned 90: tall now", 1, 1, 90, 120, 129, true},
        {"turned 90: no longer wide", 1, 1, 90, 135, 110, false},
        {"turned 45: corner of the old frame is out", 1, 1, 45, 140, 100, false},
        {"zero scale takes nothing", 0, 1, 0, 120, 110, false},
    };
    for (const auto& c : cases) {
        b->setScale(c.scaleX, c.scaleY);
        b->setAngle(c.angle);
        EXPECT_EQ(b->hits(c.px, c.py), c.hit) << c.what;
        // A zero scale leaves no area, so not even the centre can hit and the check would fail.
        if (c.scaleX != 0) {
            auto [cx, cy] = b->hitCenter();
            EXPECT_TRUE(b->hits(cx, cy)) << c.what << ": its own hit centre";
        }
    }
    // The same actor serves all rows and the last one left it with scale 0, so it is restored
    // before the opacity check.
    b->setScale(1, 1);
    b->setAngle(0);
    b->setOpacity(0);
    EXPECT_TRUE(b->hits(120, 110)) << "opacity does not matter";
}

// A 40 x 40 disc at (100, 100): centre (120, 120), radius 20. Turning a circle changes nothing.
TEST_F(Actors, RoundHitShapeIsItsCircleAtEveryAngle) {
    start(1, R"({"actors": [{"type": "disc", "x": 100, "y": 100}]})");
    eng::Actor* d = actor("disc");
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* what;
        double px, py;
        bool hit;
    };
    // The distance to the centre must be strictly less than 20. (133, 133) is about 18.4 away and
    // hits; (135, 135) is about 21.2 away and misses, although it lies inside the 40 x 40 frame.
    const Case cases[] = {
        {"centre", 120, 120, true},
        {"just inside the rim", 139.5, 120, true},
        {"on the rim is out", 140, 120, false},
        {"frame corner is out", 101, 101, false},
        {"inside the rim on the diagonal", 133, 133, true},
        {"outside the rim on the diagonal", 135, 135, false},
    };
    for (double angle = 0; angle < 360; angle += 45) {
        d->setAngle(angle);
        for (const Case& c : cases)
            EXPECT_EQ(d->hits(c.px, c.py), c.hit) << c.what << " at " << angle << " degrees";
        auto [cx, cy] = d->hitCenter();
        // Compared with a tolerance, since turning the centre may leave rounding errors.
        EXPECT_NEAR(cx, 120, 1e-9);
        EXPECT_NEAR(cy, 120, 1e-9);
    }
    d->setAngle(0);
    // The radius drops to 10 about the same centre, so 9 to the right hits and 11 misses.
    d->setScale(0.5, 0.5);
    EXPECT_TRUE(d->hits(129, 120)) << "scaled with the actor";
    EXPECT_FALSE(d->hits(131, 120));
}

TEST(ResourceShapes, ACircleIsReadAndAnyOtherShapeObjectIsReported) {
    struct Case {
        const char* shape;
        bool round, reported;
    };
    // A circle needs three numbers with a radius above 0. The plain four-number array is another
    // accepted form: it is not round, and it is not an error either.
    const Case cases[] = {
        {R"({"circle": [30, 20, 10]})", true, false},
        {R"({"circle": [30, 20, 0]})", false, true},
        {R"({"circle": [30, 20]})", false, true},
        {R"({"circle": ["30", 20, 10]})", false, true},
        {R"({"ellipse": [30, 20, 10, 5]})", false, true},
        {R"([1, 2, 30, 40])", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::vector<std::string> errors;
        // Problems are collected in `errors` and parsing carries on, so the sprite and its
        // animation can be read below even where the shape was rejected.
        const eng::ResourceData d = eng::ResourceData::parse(
            std::string(
                R"({"sprites": [{"id": 7, "animations": [{"id": 3, "width": 60, "height": 40, "shape": )") +
                c.shape + "}]}]}",
            errors);
        const eng::Animation& a = d.sprite(7)->animations.at(0);
        EXPECT_EQ(a.roundShape, c.round);
        EXPECT_EQ(errors.size(), c.reported ? 1u : 0u);
        if (c.round) {
            ASSERT_TRUE(a.shape.has_value());
            // The circle is kept as its bounding box: centre (30, 20) and radius 10 give the
            // corner (20, 10) and sides of 20.
            EXPECT_EQ((std::vector<double>{a.shape->x, a.shape->y, a.shape->w, a.shape->h}),
                      (std::vector<double>{20, 10, 20, 20}));
        }
        if (c.reported) {
            // The report locates the shape by position in the arrays, not by the ids 7 and 3.
            EXPECT_NE(errors.at(0).find("sprites[0].animations[0].shape"), std::string::npos)
                << errors.at(0);
        }
    }
}

TEST_F(Actors, QueriesInCreationOrderWithoutTheRecycled) {
    // Each actor has its own x, from 1 to 4 in creation order, so the x values alone tell which
    // actors a query returned and in what order.
    start(1, R"({"actors": [
        {"type": "box", "x": 1, "y": 0}, {"type": "carrier", "x": 2, "y": 0},
        {"type": "box", "x": 3, "y": 0, "group": 7}, {"type": "box", "x": 4, "y": 0}]})");
    auto xs = [](const std::vector<eng::ActorRef>& refs) {
        std::vector<int> out;
        for (const auto& r : refs) out.push_back(int(r->x()));
        return out;
    };
    EXPECT_EQ(xs(scene()->actorsOfType(10)), (std::vector<int>{1, 3, 4}));
    // The third box is missing here: a group given in the placement replaces the type's group
    // instead of adding to it.
    EXPECT_EQ(xs(scene()->actorsOfGroup(5)), (std::vector<int>{1, 4}));  // the type's group
    EXPECT_EQ(xs(scene()->actorsOfGroup(7)), (std::vector<int>{3}));     // the placement's
    // The references are held across the recycling, to show below that an old result does not keep
    // the actor reachable.
    auto snapshot = scene()->actorsOfType("box");
    scene()->recycle(snapshot[0]);
    scene()->createActor("box", 5, 0);
    // The recycled box drops out at once and the new one goes to the end, not into the freed
    // place.
    EXPECT_EQ(xs(scene()->actorsOfType("box")), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(int(scene()->firstOfType(10)->x()), 3);
    EXPECT_FALSE(snapshot[0].live());
    // A holder of an old reference gets null, so it must check before use.
    EXPECT_EQ(snapshot[0].get(), nullptr);
    // Four placed, one recycled, one created.
    EXPECT_EQ(scene()->actors().size(), 4u);
}

// The carrier runs three scripts: its sheet, "carried", which the placement does not list, and
// "extra", which the placement adds. That is also the order in which an event sent to all reaches
// them.
TEST_F(Actors, AttributesByNameAndEventsToEveryScript) {
    actorSheet(40, [this](TestScript& s) { s.event("go", [this] { log.push_back("sheet go"); }); });
    behaviour("carried", {}, [this](TestScript& s) {
        s.declare("Button Actor Type List", eng::AttrKind::List);
        s.declare("TXT", eng::AttrKind::Text, "start");
        // The script's address is captured by value, since the parameter `s` itself is gone when
        // the handler runs.
        s.event("go", [this, ps = &s] {
            log.push_back("carried go, TXT " + ps->field("TXT").text());
            // Nested and synchronous: the other behaviour runs to its end inside this call.
            ps->actor()->sendEvent("extra", "inner");
            log.push_back("carried go done");
        });
    });
    behaviour("extra", {}, [this](TestScript& s) {
        s.event("go", [this] { log.push_back("extra go"); });
        s.event("inner", [this] { log.push_back("extra inner"); });
    });
    start(
        1,
        R"({"actors": [{"type": "carrier", "x": 0, "y": 0, "behaviours": [{"name": "extra"}]}]})");
    eng::Actor* c = actor("carrier");
    ASSERT_NE(c, nullptr);

    // A leading underscore is accepted and names the same field: the value written as "_TXT" is
    // read back as "TXT" below.
    EXPECT_EQ(c->getAttribute("carried", "_TXT").text(), "start");
    c->setAttribute("carried", "_TXT", "chiave");
    EXPECT_EQ(c->getAttribute("carried", "TXT").text(), "chiave");
    // A list attribute declared without a default reads as a list, not as null.
    EXPECT_TRUE(c->getAttribute("carried", "Button Actor Type List").isList());
    // An unknown attribute and an unknown behaviour both read as null, with no exception.
    EXPECT_TRUE(c->getAttribute("carried", "missing").isNull());
    EXPECT_TRUE(c->getAttribute("nosuch", "TXT").isNull());
    c->setAttribute("nosuch", "TXT", 1);  // ignored
    c->sendEvent("nosuch", "go");         // nothing, no report
    c->sendEvent("carried", "nosuch");

    c->sendEventToAll("go");
    // "extra inner" stands between the two "carried" entries, which proves the nested event ran
    // inside the handler. "extra go" comes last, once "carried" has finished.
    EXPECT_EQ(log, (std::vector<std::string>{"sheet go", "carried go, TXT chiave", "extra inner",
                                             "carried go done", "extra go"}));
}

// An uncaught error is logged with the script, the callback and the message; play goes on.
TEST_F(Actors, UncaughtErrorsAreLoggedAndPlayGoesOn) {
    behaviour("faulty", [this](TestScript& s) {
        // Both tasks fall due at the same time, so the second shows that a throw in one does not
        // take the rest of the queue with it. The two tap handlers do the same for input.
        s.after(10, [] { throw std::runtime_error("bad index"); });
        s.after(10, [this] { log.push_back("next task"); });
        s.onTap([] { throw std::runtime_error("bad tap"); });
        s.onTap([this] { log.push_back("next tap"); });
        s.event("boom", [] { throw std::runtime_error("bad event"); });
        // Thrown last, after everything is registered: the tasks and handlers set up before the
        // failure stay in force.
        throw std::runtime_error("bad init");
    });
    start(1,
          R"({"behaviours": [{"name": "faulty"}], "actors": [{"type": "box", "x": 0, "y": 0}]})");
    advanceMs(20);
    press(5, 5);
    scene()->sendEvent("faulty", "boom");
    // Only the entries of the handlers that follow a failing one appear, each exactly once.
    EXPECT_EQ(log, (std::vector<std::string>{"next task", "next tap"}));
    for (const char* what : {"bad init", "bad index", "bad tap", "bad event"}) {
        bool found = false;
        // Message and script name must be in the same trace line; finding them in separate lines
        // is not enough.
        for (const auto& l : traces())
            if (l.find(what) != std::string::npos && l.find("faulty") != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << what;
    }
    EXPECT_TRUE(traced("init"));
    EXPECT_TRUE(traced("task"));
}

// "Pressed on actor A this frame" is decided where A was when the press was delivered, before
// any handler moved it.
TEST_F(Actors, PressedOnThisFrameUsesTheHitAtDelivery) {
    std::vector<std::string> seen;
    // Moves its actor far from the pressed point when `st` is 3, so a hit test made later with the
    // current position would miss.
    behaviour("mover", [](TestScript& s) {
        s.onMouse([ps = &s](int st) {
            if (st == 3) ps->actor()->setXY(500, 400);
        });
    });
    behaviour("poll", [&](TestScript& s) {
        s.onFrame([&, ps = &s] {
            eng::Actor* k = ps->scene().placed("K").get();
            eng::Actor* other = ps->scene().placed("O").get();
            // Without this condition an entry would be added on frames with no press too, and the
            // single expected entry would not hold.
            if (engine().input().pressedThisFrame())
                seen.push_back(std::string(engine().input().pressedOnThisFrame(*k) ? "K" : "-") +
                               (engine().input().pressedOnThisFrame(*other) ? "O" : "-"));
        });
    });
    // The press at (110, 110) falls inside K, which spans (100, 100) to (140, 120). O waits where
    // K is moved to, so the two overlap afterwards, yet O never lay under the press.
    start(1, R"({"behaviours": [{"name": "poll"}], "actors": [
        {"type": "box", "x": 100, "y": 100, "id": "K", "behaviours": [{"name": "mover"}]},
        {"type": "box", "x": 490, "y": 395, "id": "O"}]})");
    press(110, 110);
    // One entry, for one frame: K counts as pressed despite its move, and O does not.
    EXPECT_EQ(seen, (std::vector<std::string>{"K-"}));
}

}  // namespace
}  // namespace engine_tests
