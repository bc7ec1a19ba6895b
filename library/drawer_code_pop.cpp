/*
 * Offers each press first to the close button and then to the wheels, as long as `abi` is true. A
 * wheel press writes the digit list in the game attributes and then runs "check", which joins that
 * list and compares it as text. Drawing reads the same list, so a step needs no further signal to
 * show. Both ways out put `SELEZ` and the arrows back before the actor is recycled.
 */
#include "library/drawer_code_pop.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kDesk = 682;
constexpr int kCodeFont = 609;
constexpr double kAcceptedMs = 1000;
constexpr const char* kCode = "63563";
constexpr int kWheels = 5;

struct Area {
    double x0, x1, y0, y1;
    // Strictly inside, from the pop-up's top-left.
    bool holds(double dx, double dy) const { return dx > x0 && dx < x1 && dy > y0 && dy < y1; }
};
constexpr Area kWheelAreas[kWheels] = {{196, 250, 83, 164},
                                       {261, 315, 83, 164},
                                       {326, 381, 83, 164},
                                       {394, 448, 83, 164},
                                       {458, 517, 83, 164}};
// Lies wholly below the wheel areas (y from 263, where they end at 164), so one press cannot both
// close the pop-up and step a wheel.
constexpr Area kCloseButton = {328, 374, 263, 301};
// Gives x 208, 273, 338, 403 and 468, each inside the matching wheel area; moving the wheels means
// changing both.
constexpr double kDigitX = 208, kDigitStep = 65, kDigitY = 98;
}  // namespace

// The wheels' list for writing; a value that is no list becomes one, so a press never fails.
eng::ListPtr ActorEvents_674::wheels() {
    // Held by reference so that a replacement list lands in the game attribute itself, where
    // check() and drawDigits() read it.
    eng::Value& slot = game("cassettoLISTpel");
    if (!slot.isList()) slot = eng::Value::newList();
    return slot.list();
}

void ActorEvents_674::init() {
    game("SELEZ") = "POPUP";
    setGroupOpacity(scene(), kArrowsGroup, 0.1);
    onPress([this] {
        if (abi.boolean()) pressClose();
    });
    onPress([this] {
        if (abi.boolean()) pressWheels();
    });
    onDraw([this](eng::Graphics& g) { drawDigits(g); });
}

void ActorEvents_674::pressClose() {
    eng::Actor* pop = actor();
    if (!pop || !kCloseButton.holds(engine().input().pointerX() - pop->x(),
                                    engine().input().pointerY() - pop->y()))
        return;
    engine().playSound(core::sound::kClick);
    setOnEvery(scene(), kDesk, "cassettoB", "draw", false);
    game("SELEZ") = "z";
    setGroupOpacity(scene(), kArrowsGroup, 1);
    scene().recycle(self());  // the wheels keep their digits
}

void ActorEvents_674::pressWheels() {
    eng::Actor* pop = actor();
    if (!pop) return;
    const double dx = engine().input().pointerX() - pop->x(),
                 dy = engine().input().pointerY() - pop->y();
    eng::ListPtr list = wheels();
    for (int k = 0; k < kWheels; ++k) {
        if (!kWheelAreas[k].holds(dx, dy)) continue;
        engine().playSound(core::sound::kClick);
        // A missing entry counts as 0; anything that reads as no number starts again at "0".
        const double digit = eng::listGet(list, k).leadingNumber();
        // A 4 becomes "5", a missing entry "1", and a 9 fails the test and wraps to "0". Digits
        // are stored as text, ready to be joined and drawn.
        eng::listSet(list, k, digit < 9 ? eng::Value(eng::numberText(digit + 1)) : eng::Value("0"));
    }
    // Every accepted press tests the code, on a wheel or not.
    runEvent("check");
}

void ActorEvents_674::check() {
    eng::ListPtr list = game("cassettoLISTpel").list();
    std::string joined;
    for (int k = 0; k < kWheels; ++k) joined += eng::listGet(list, k).text();
    code = joined;
    if (joined != kCode) return;
    // Stops both press handlers during the delay, so the digits cannot be stepped or the pop-up
    // closed by hand before the desks are told to open.
    abi = false;
    after(kAcceptedMs, [this] {
        game("SELEZ") = "z";
        setGroupOpacity(scene(), kArrowsGroup, 1);
        closeDesks();
        core::setObjMapEntry(engine(), "scrivania", 1);
        scene().recycle(self());
    });
}

// Goes one step further than pressClose(): after clearing "draw" it also sends "open".
void ActorEvents_674::closeDesks() {
    for (const eng::ActorRef& ref : scene().actorsOfType(kDesk)) {
        eng::Actor* desk = ref.get();
        if (!desk) continue;
        desk->setAttribute("cassettoB", "draw", false);
        desk->sendEvent("cassettoB", "open");
    }
}

void ActorEvents_674::drawDigits(eng::Graphics& g) {
    g.setFont(kCodeFont);
    eng::ListPtr list = game("cassettoLISTpel").list();
    for (int k = 0; k < kWheels; ++k)
        g.drawString(eng::listGet(list, k).text(), kDigitX + kDigitStep * k, kDigitY);
}

}  // namespace library
