/*
 * Runs the boy's desk and the letter lock on its drawer, two scenes joined by one key. At 1 a
 * press on the desk leads to the lock; the right word sets 3 and returns to the room, where the
 * desk shows the drawer opening and moves the key to 2. At 2 a press gives the ornament and sets
 * 0, after which neither press area acts. On the lock each wheel holds an index into a shared
 * letter list, and a press advances it, then spells and tests the word.
 */
#include "puzzles/letter_lock.h"

#include <cmath>

#include "core/game_state.h"
#include "core/give_item.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kCodeFont = 609;
constexpr double kOpenLookMs = 250;
constexpr double kBackMs = 500;
const char* const kKey = "scivaniaG";
const char* const kOrnament = "med2";
const char* const kLetters[] = {"B", "C", "D", "E", "J", "V", "T", "L", "N", "O",
                                "R", "Z", "A", "K", "H", "P", "Q", "U", "O"};
// Last valid index of the 19 letters. "O" stands at 9 and 18, so a wheel shows it twice a round
// and either place fits the word.
constexpr int kLastIndex = 18;
// Where each wheel's letter is drawn, inside its region.
constexpr double kLetterAt[4][2] = {{284, 180}, {349, 180}, {416, 180}, {481, 180}};

// Strictly inside (x0, x1) x (y0, y1): a press on a bound does not count.
bool strictlyInside(double px, double py, double x0, double x1, double y0, double y1) {
    return px > x0 && px < x1 && py > y0 && py < y1;
}
}  // namespace

// ---------------------------------------------------------------- the desk

void ScrivaTollardB::init() {
    eng::Actor* a = actor();
    if (!a) return;
    const std::string key = core::objMapEntry(engine(), kKey).text();
    if (key == "3") {
        // The lock was just opened: the drawer still looks locked until it opens, 250 ms in.
        a->setAnimation("1");
        after(kOpenLookMs, [this] {
            eng::Actor* desk = actor();
            if (!desk) return;
            engine().playSound(core::sound::kChime);
            desk->setAnimation(core::objMapEntry(engine(), kKey).text());
            // The desk has three pictures for four states and none named "3": the open drawer
            // with the ornament stands in for it.
            if (desk->animation() != "3") desk->setAnimation("2");
            // Until this runs the key is 3, which neither press area accepts.
            core::setObjMapEntry(engine(), kKey, eng::Value(2));
        });
    } else {
        // For the other states the key's text is itself the picture's name.
        a->setAnimation(key);
    }
    onPress([this] { press(); });
}

void ScrivaTollardB::press() {
    eng::Actor* a = actor();
    if (!a || !core::handsFree(engine())) return;
    const double fx = engine().input().pointerX(), fy = engine().input().pointerY();
    const double x = a->x(), y = a->y();
    // The two areas overlap; the key decides which one acts.
    if (strictlyInside(fx, fy, x + 153, x + 258, y + 27, y + 45) &&
        core::objMapEntry(engine(), kKey).text() == "1") {
        core::switchWithFades(engine(), core::room::kLockRoom);
    }
    if (strictlyInside(fx, fy, x + 113, x + 173, y + 26, y + 60) &&
        core::objMapEntry(engine(), kKey).text() == "2") {
        core::setObjMapEntry(engine(), kKey, eng::Value(0));
        a->setAnimation("0");
        core::giveItem(engine(), kOrnament);
    }
}

// ---------------------------------------------------------------- the lock

eng::Value& SceneEvents_104::wheel(int i) {
    switch (i) {
        case 0:
            return b1;
        case 1:
            return b2;
        case 2:
            return b3;
        default:
            return b4;
    }
}

std::string SceneEvents_104::letterOf(int i) {
    const double index = wheel(i).number();
    // An index that is not finite shows as a default Value's text instead of reaching the list.
    if (!std::isfinite(index)) return eng::Value().text();
    return eng::listGet(letters.list(), eng::boundedIndex(index)).text();
}

void SceneEvents_104::init() {
    eng::List filled;
    for (const char* letter : kLetters) filled.emplace_back(letter);
    letters = eng::Value::newList(std::move(filled));

    for (int i = 0; i < 4; ++i) {
        onRegion(i, [this, i](eng::MouseState state) {
            if (state != eng::MouseState::Pressed || !abi.boolean() || !core::handsFree(engine()))
                return;
            eng::Value& index = wheel(i);
            index = index.number() + 1;
            // From 18 the sum is 19, past the last index, so the wheel returns to 0, "B".
            if (index.number() > kLastIndex) index = 0;
            runEvent("check");
        });
    }
    onDraw([this](eng::Graphics& g) {
        g.setFont(kCodeFont);
        for (int i = 0; i < 4; ++i) g.drawString(letterOf(i), kLetterAt[i][0], kLetterAt[i][1]);
    });
}

void SceneEvents_104::check() {
    engine().playSound(core::sound::kClick);
    std::string shown;
    for (int i = 0; i < 4; ++i) shown += letterOf(i);
    code = shown;
    if (shown != answers::kLockWord) return;
    engine().playSound(core::sound::kMechanism);
    // Stops the wheels during the wait, so the word cannot change or be solved a second time
    // before the switch.
    abi = false;
    after(kBackMs, [this] {
        // Set before the switch, so that the desk's init finds 3 and plays the opening.
        core::setObjMapEntry(engine(), kKey, eng::Value(3));
        core::switchWithFades(engine(), core::room::kBoysRoom);
    });
}

}  // namespace puzzles
