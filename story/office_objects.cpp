#include "story/office_objects.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr double kSettleMs = 500;
const char* const kClosed = "Animation 0";
const char* const kOpen = "Animation 1";

// The desk's live area, from its top-left corner: right of its left 47 px and within its top
// 82 px, every bound excluded.
constexpr double kDeskLeftMargin = 47;
constexpr double kDeskHeight = 82;
}  // namespace

// ---------------------------------------------------------------- desk and hatch

void OpensWhenSolved::openWhenSolved(const std::string& key) {
    eng::Actor* self = actor();
    if (!self) return;
    if (core::keyIs(engine(), key, 0)) {
        self->setAnimation(kOpen);
    } else if (core::keyIs(engine(), key, 1)) {
        after(kSettleMs, [this, key] {
            core::setObjMapEntry(engine(), key, eng::Value(0));
            engine().playSound(core::sound::kFurniture);
            if (eng::Actor* a = actor()) a->setAnimation(kOpen);
        });
    }
}

void ActorEvents_885::init() {
    openWhenSolved("puzScrivania");
    onPress([this] { press(); });
}

// The press tests the look, not the key: while the desk still shows closed it leads to the lock.
void ActorEvents_885::press() {
    eng::Actor* desk = actor();
    if (!desk || !core::handsFree(engine()) || desk->animation() != kClosed) return;
    const double mx = engine().input().pointerX(), my = engine().input().pointerY();
    if (mx > desk->x() + kDeskLeftMargin && mx < desk->x() + desk->width() && my > desk->y() &&
        my < desk->y() + kDeskHeight)
        core::switchWithFades(engine(), core::room::kDeskDials);
}

void ActorEvents_887::init() {
    openWhenSolved("sportDEI");
}

// ---------------------------------------------------------------- the hatch's hot-spot

void ActorEvents_891::init() {
    if (eng::Actor* spot = actor()) {
        spot->setOpacity(0);
        if (core::keyIs(engine(), "sportDEI", 0) || core::keyIs(engine(), "sportDEI", 1))
            spot->setOpacity(1);
    }
    // Transparent, it still takes presses.
    onPress([this] {
        if (core::handsFree(engine()) && core::keyIs(engine(), "sportDEI", 2))
            core::switchWithFades(engine(), core::room::kGodsCards);
    });
}

// ---------------------------------------------------------------- cabinet

void ActorEvents_889::init() {
    if (core::keyIs(engine(), "anteComo", 0) && actor()) actor()->setAnimation(kOpen);
    // It answers the release, not the press.
    onRelease([this] {
        if (!core::holds(engine(), "chiaveNasc") || !core::keyIs(engine(), "anteComo", 1)) return;
        engine().playSound(core::sound::kFurniture);
        if (eng::Actor* a = actor()) a->setAnimation(kOpen);
        core::setObjMapEntry(engine(), "anteComo", eng::Value(0));
        useUp("chiaveNasc");
    });
}

// ---------------------------------------------------------------- painting

void ActorEvents_994::init() {
    eng::Actor* painting = actor();
    if (!painting) return;
    // Its close-up waits for the beetle.
    painting->enableScript("POPupOpenB", false);
    painting->setAnimation(core::keyText(engine(), "QuadroUfficio"));
    if (core::keyIs(engine(), "QuadroUfficio", 0)) painting->enableScript("POPupOpenB", true);
    // Left within 500 ms of the beetle, the painting would stay at 1 for good (the beetle is
    // used up); it finishes the step on the next visit instead.
    if (core::keyIs(engine(), "QuadroUfficio", 1)) after(kSettleMs, [this] { settle(); });

    // Any state: the painting takes the beetle whenever it is selected.
    onPress([this] {
        if (!core::holds(engine(), "scarared")) return;
        core::setObjMapEntry(engine(), "QuadroUfficio", eng::Value(1));
        engine().playSound(core::sound::kMechanism);
        if (eng::Actor* a = actor()) a->setAnimation("1");
        useUp("scarared");
        game("SELEZ") = "z";
        after(kSettleMs, [this] { settle(); });
    });
}

void ActorEvents_994::settle() {
    eng::Actor* painting = actor();
    if (!painting) return;
    painting->enableScript("POPupOpenB", true);
    core::setObjMapEntry(engine(), "QuadroUfficio", eng::Value(0));
    painting->setAnimation("0");
}

}  // namespace story
