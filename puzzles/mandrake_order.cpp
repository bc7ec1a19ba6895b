/*
 * Turns presses on several actors into one shared, rolling code. The pressed script works out the
 * new text and writes it into all its siblings, so whichever is pressed next carries on from
 * there. A match changes the `sportSpecchio` key that `press` requires, which stops further
 * presses on all of them.
 */
#include "puzzles/mandrake_order.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kMandrake = 986, kHatch = 1007;
constexpr double kDip = 5;
constexpr double kDipMs = 100;
constexpr double kFoldSec = 0.2;
constexpr size_t kWindow = 6;
}  // namespace

void MandragoreB::init() {
    if (eng::Actor* a = actor()) a->setAnimation(anim.text());
    onPress([this] { press(); });
}

void MandragoreB::press() {
    eng::Actor* a = actor();
    if (!a || !core::keyIs(engine(), "sportSpecchio", eng::Value("1")) ||
        !core::keyIs(engine(), "gancio", eng::Value(0)) || !core::handsFree(engine()) ||
        !clickABI.boolean()) {
        return;
    }
    engine().playSound(core::sound::kKnock);
    // Blocks this mandrake alone, so its next dip cannot start before this one is undone.
    clickABI = false;
    a->moveBy(0, kDip);

    std::string latest = code.text() + anim.text();
    // Dropping one character is enough only while each label is a single character: "124134" plus
    // "1" is cut to "241341".
    if (latest.size() > kWindow) latest = eng::textDropFirst(latest, 1);
    for (const eng::ActorRef& ref : scene().actorsOfType(kMandrake)) {
        if (eng::Actor* m = ref.get()) m->setAttribute("mandragoreB", "code", latest);
    }
    if (latest == answers::kMandrakeOrder) {
        engine().playSound(core::sound::kSting);
        core::setObjMapEntry(engine(), "sportSpecchio", eng::Value(0));
        for (const eng::ActorRef& ref : scene().actorsOfType(kHatch)) {
            if (eng::Actor* hatch = ref.get()) hatch->growTo(1, 0, kFoldSec);
        }
    }
    after(kDipMs, [this] {
        if (eng::Actor* me = actor()) me->moveBy(0, -kDip);
        clickABI = true;
    });
}

}  // namespace puzzles
