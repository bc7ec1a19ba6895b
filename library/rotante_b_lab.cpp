/*
 * Lets each dial report its angle to the dial numbered 1, which holds the shared list `codeL` and
 * does the testing. A press turns the pressed dial, writes its angle into the slot given by its
 * `num`, and sends "check" to the holder. The right sequence locks the dials and sets the arms
 * moving.
 */
#include "library/rotante_b_lab.h"

#include <cmath>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "library/piece_sets.h"

namespace library {

namespace {
constexpr int kDial = 867;
constexpr int kArm = 793;
constexpr const char* kScript = "rotanteBLAB";
constexpr const char* kKey = "rotlab";
constexpr int kSlots = 6;
// Six angles joined without separators: 90, 90, 180, 270, 180, 180 for slots 0 to 5.
constexpr const char* kSolution = "9090180270180180";
constexpr double kStepDeg = 45;
constexpr const char* kClue = "indizioOcchi";
constexpr double kArmsDelayMs = 300;
constexpr double kArmsSpeed = 10;

double wholeDegrees(const eng::Actor& a) {
    return eng::roundHalfUp(a.angle());
}
}  // namespace

void RotanteBLAB::init() {
    // The "a" entries cannot match any part of the solution, so every slot must be written by a
    // press first, even if its dial already stands at the right angle.
    if (eng::looseEq(num, eng::Value(1)))
        codeL = eng::Value::newList(eng::List(kSlots, eng::Value("a")));
    onPress([this] { press(); });
}

// The selection only decides whether the dial turns; the angle is recorded either way.
void RotanteBLAB::press() {
    eng::Actor* dial = actor();
    if (!dial || !core::keyIs(engine(), kKey, 1) || !abi.boolean()) return;
    engine().playSound(core::sound::kClick);
    if (core::handsFree(engine())) {
        dial->turnBy(kStepDeg);
        // Keeps a full round recorded as "0" instead of "360".
        if (wholeDegrees(*dial) == 360) dial->setAngle(0);
    }
    const double slot = num.number();
    for (const eng::ActorRef& ref : scene().actorsOfType(kDial)) {
        eng::Actor* holder = ref.get();
        if (!holder || !eng::looseEq(holder->getAttribute(kScript, "num"), eng::Value(1))) continue;
        // A slot outside 0-5 is written where the comparison never reads.
        if (slot >= 0 && slot == std::trunc(slot))
            eng::listSet(holder->getAttribute(kScript, "codeL").list(), eng::boundedIndex(slot),
                         wholeDegrees(*dial));
        holder->sendEvent(kScript, "check");
    }
}

void RotanteBLAB::check() {
    if (!core::keyIs(engine(), kKey, 1)) return;
    std::string joined;
    for (long i = 0; i < kSlots; ++i) joined += eng::listGet(codeL.list(), i).text();
    code = joined;
    if (joined != kSolution) return;
    setOnEvery(scene(), kDial, kScript, "abi", false);
    engine().playSound(core::sound::kChime);
    // From here press() and check() return at their key test, whatever `abi` says.
    core::setObjMapEntry(engine(), kKey, 0);
    useUp(kClue);
    after(kArmsDelayMs, [this] {
        // Changes the vertical speed only, sending the arms downwards and keeping their sideways
        // motion.
        for (const eng::ActorRef& ref : scene().actorsOfType(kArm))
            if (eng::Actor* arm = ref.get()) arm->setVelocity(arm->velocityX(), kArmsSpeed);
    });
}

}  // namespace library
