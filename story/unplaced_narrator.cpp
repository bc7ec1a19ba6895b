/*
 * Walks an invisible actor to the right while rows of text are shown, following one of three
 * courses picked by the scene's name. init() starts the walk and the first timer, and nested
 * timers or taps then bring the later rows. frame() ends the walk at the scene's stop, and tap()
 * leaves the scene or asks for the next row. They share `riga`, which must be set before the event
 * that shows it, and `abi`, which gates the stop in two scenes and the taps in the third.
 */
#include "story/unplaced_narrator.h"

#include <string>

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/story_text.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr double kWalkSpeed = 2;
constexpr double kFirstRowMs = 700;
constexpr core::TextBox kBox{256, 32, 384};  // both kinds of line
constexpr int kSiblingNext = 74;             // a sibling episode's scene, not in this build
// Where each walk stops.
constexpr double kIntro2Stop = 611;
constexpr double kFineStop = 1000;
constexpr double kIntroCasaStop = 617;
}  // namespace

void ActorEvents_616::init() {
    if (eng::Actor* a = actor()) a->setOpacity(0);
    const std::string& where = scene().name();
    if (where == "intro2") {
        walk(kWalkSpeed);
        after(kFirstRowMs, [this] {
            step = 0;
            riga = 3;
            // Arms the stop in frame(): until now, passing kIntro2Stop would not have ended the
            // walk.
            abi = true;
            runEvent("write");
            // Each delay counts from the callback that sets it: row 3 shows at 700 ms, is hidden
            // at 8700 and gives way to row 4 at 8900, which no timer here hides.
            after(8000, [this] {
                core::hideText(scene());
                after(200, [this] {
                    riga = 4;
                    runEvent("write");
                });
            });
        });
    } else if (where == "fine") {
        walk(kWalkSpeed);
        after(kFirstRowMs, [this] {
            step = 0;
            riga = 11;
            abi = true;
            runEvent("write");
            after(7000, [this] {
                core::hideText(scene());
                after(800, [this] {
                    riga = 12;
                    runEvent("write");
                    after(7000, [this] { core::hideText(scene()); });
                });
            });
        });
    } else if (where == "introCasa") {
        walk(kWalkSpeed);
        after(kFirstRowMs, [this] {
            step = 0;
            riga = 9;
            runEvent("write2");
            after(3000, [this] { abi = true; });
        });
    }
    onFrame([this] { frame(); });
    onTap([this] { tap(); });
}

void ActorEvents_616::walk(double vx) {
    if (eng::Actor* a = actor()) a->setVelocity(vx, a->velocityY());
}

void ActorEvents_616::write() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kBox, core::Voice::Narration, testoL,
                  testo, FONT);
}

void ActorEvents_616::write2() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kBox, core::Voice::Dialogue, testoL,
                  testo, FONT);
}

void ActorEvents_616::frame() {
    eng::Actor* a = actor();
    if (!a) return;
    const std::string& where = scene().name();
    if (where == "intro2" && abi.boolean() && a->x() > kIntro2Stop) {
        // Lowering the flag makes this branch run once.
        abi = false;
        walk(0);
    } else if (where == "fine" && abi.boolean() && a->x() > kFineStop) {
        finABI = true;
        abi = false;
        walk(0);
    } else if (where == "introCasa" && a->x() > kIntroCasaStop) {
        // `abi` gates taps here, so it cannot mark the stop as done; zero speed is simply set
        // again on each frame past it.
        walk(0);
    }
}

// 10 is tested before 9 is changed, so the tap that shows row 10 does not also leave.
void ActorEvents_616::tap() {
    const std::string& where = scene().name();
    const double fade = core::transitionFade(engine());
    // `finABI` is raised by frame() in `fine`, so a tap in `intro2` does not leave.
    if (where != "introCasa" && finABI.boolean())
        engine().switcher().switchScene(core::room::kClosingFrame, fade, fade);
    if (where == "introCasa" && abi.boolean() && eng::looseEq(riga, eng::Value(10)))
        engine().switcher().switchScene(kSiblingNext, fade, fade);
    if (where == "introCasa" && abi.boolean() && eng::looseEq(riga, eng::Value(9))) {
        riga = 10;
        // Taps are ignored for the next 3 seconds, so a quick second tap cannot skip row 10.
        abi = false;
        runEvent("write2");
        after(3000, [this] { abi = true; });
    }
}

}  // namespace story
