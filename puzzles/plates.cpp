/*
 * Turns a plate on release and gathers the angles of all plates in one list. Each `release` writes
 * its angle into the list of the plate whose `num` is 1 and sends that plate `check`, which joins
 * the entries into one text and compares it with the solution for the current scene. On a match
 * the plates are locked at once and the result follows after a short delay.
 */
#include "puzzles/plates.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kPlate = 937;
constexpr int kSiblingDial = 680, kSiblingPanel = 694;
constexpr double kStep = 45;
constexpr double kOpenMs = 400, kSiblingOpenMs = 500;
const char* const kPlates = "piatti";

bool inPlates(eng::Scene& scene) {
    return scene.name() == kPlates;
}

// The angle in whole degrees, as the code records it.
double wholeDegrees(const eng::Actor& a) {
    return eng::roundHalfUp(a.angle());
}

void lockAll(eng::Scene& scene, int type) {
    for (const eng::ActorRef& ref : scene.actorsOfType(type))
        if (eng::Actor* a = ref.get()) a->setAttribute("rotanteB", "abi", false);
}
}  // namespace

void RotanteB::init() {
    // Entry 0 is never written; entries 1 to 4 stay "a" until their plate is released.
    if (eng::looseEq(num, eng::Value(1)))
        codeL = eng::Value::newList(eng::List(5, eng::Value("a")));
    onRelease([this] { release(); });
}

// A release with an item selected still records the plate's angle as it stands.
void RotanteB::release() {
    eng::Actor* a = actor();
    if (!a || !abi.boolean()) return;
    engine().playSound(core::sound::kClick);
    if (core::handsFree(engine())) {
        a->turnBy(kStep);
        // A full turn goes back to 0, so 315 plus 45 is recorded as 0 and not as 360.
        if (wholeDegrees(*a) == 360) a->setAngle(0);
    }
    const int type = inPlates(scene()) ? kPlate : kSiblingDial;
    for (const eng::ActorRef& ref : scene().actorsOfType(type)) {
        eng::Actor* first = ref.get();
        if (!first || !eng::looseEq(first->getAttribute("rotanteB", "num"), eng::Value(1)))
            continue;
        // No attribute is set afterwards: the write counts on this list being the one plate 1
        // holds.
        eng::listSet(first->getAttribute("rotanteB", "codeL").list(),
                     eng::boundedIndex(num.number()), eng::Value(wholeDegrees(*a)));
        first->sendEvent("rotanteB", "check");
    }
}

void RotanteB::check() {
    std::string text;
    // Plates at 225, 315, 45 and 315 give "a22531545315". One not yet released adds an "a" instead
    // of its angle, so it cannot match even if it already stands right.
    for (long i = 0; i < 5; ++i) text += eng::listGet(codeL.list(), i).text();
    code = text;
    if (inPlates(scene())) {
        if (text != answers::dialCode(answers::kPlates)) return;
        // Without the lock, a release with an item selected during the wait would record the same
        // angle and schedule the opening again.
        lockAll(scene(), kPlate);
        after(kOpenMs, [this] {
            engine().playSound(core::sound::kChime);
            core::setObjMapEntry(engine(), "portelloCucina", eng::Value(1));
            core::switchWithFades(engine(), core::room::kKitchen);
        });
    } else {
        if (text != "a9018090270") return;
        lockAll(scene(), kSiblingDial);
        after(kSiblingOpenMs, [this] {
            engine().playSound(core::sound::kChime);
            core::setObjMapEntry(engine(), "pannello", eng::Value(0));
            for (int type : {kSiblingPanel, kSiblingDial})
                for (const eng::ActorRef& ref : scene().actorsOfType(type)) scene().recycle(ref);
        });
    }
}

}  // namespace puzzles
