/*
 * Puzzle state lives in the dots' animations rather than in a tally: a press flips one dot, then
 * checks every live dot afresh against the answer table, and a full match is stored under the key
 * that init() reads.
 */
#include "puzzles/wardrobe_dots.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kDot = 988, kWardrobe = 990;
constexpr double kOpenMs = 500;
const char* const kKey = "armadioAP";

// The side each dot must show, by its number; none outside 1 to 12.
const char* requiredSide(const eng::Value& num) {
    // Numbers start at 1 and the table at 0, so dot 1 reads element 0; a null result makes press()
    // leave the dot uncounted.
    for (std::size_t n = 1; n <= answers::kWardrobeDotsUp.size(); ++n) {
        if (eng::looseEq(num, eng::Value(double(n))))
            return answers::kWardrobeDotsUp[n - 1] ? "up" : "do";
    }
    return nullptr;
}
}  // namespace

bool ArDOTB::inIntro() const {
    return scene().name() == "stanzaOmicidioINTRO";
}

void ArDOTB::init() {
    // Once solved, a dot removes itself here and never registers a press handler.
    if (!inIntro() && core::keyIs(engine(), kKey, eng::Value(0))) {
        scene().recycle(self());
        return;
    }
    onPress([this] { press(); });
}

void ArDOTB::press() {
    eng::Actor* a = actor();
    if (!a || inIntro() || !core::handsFree(engine())) return;
    engine().playSound(core::sound::kClick);
    a->setAnimation(a->animation() == "up" ? "do" : "up");

    // Counted after the flip, so the pressed dot enters with its new side.
    int right = 0;
    for (const eng::ActorRef& ref : scene().actorsOfType(kDot)) {
        eng::Actor* dot = ref.get();
        if (!dot) continue;
        const char* side = requiredSide(dot->getAttribute("arDOTB", "num"));
        if (side && dot->animation() == side) ++right;
    }
    counter = right;
    // With 11 right nothing more happens; a missing dot also keeps the count below 12.
    if (right != 12) return;

    // Nothing tests the open wardrobe: presses in the next 500 ms still flip and click.
    core::setObjMapEntry(engine(), kKey, eng::Value(0));
    after(kOpenMs, [this] {
        engine().playSound(core::sound::kFurniture);
        for (const eng::ActorRef& ref : scene().actorsOfType(kWardrobe)) {
            if (eng::Actor* w = ref.get()) w->setOpacity(1);
        }
        // The dot that owns this timer goes too, so removal comes last.
        for (const eng::ActorRef& ref : scene().actorsOfType(kDot)) scene().recycle(ref);
    });
}

}  // namespace puzzles
