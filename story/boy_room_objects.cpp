#include "story/boy_room_objects.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr int kBoy = 941;
constexpr double kSettleMs = 500;
const char* const kPieces[] = {"Q1", "Q2", "Q3", "Q4"};
}  // namespace

void ActorEvents_682::init() {
    eng::Actor* desk = actor();
    if (!desk) return;
    // Runs before either behaviour's own start-up, which still runs while disabled.
    if (game("quenmar").text() == "tollard") {
        desk->enableScript("cassettoB", false);
    } else {
        desk->enableScript("scrivaTollardB", false);
    }
}

void ActorEvents_939::init() {
    // Any press, whatever is selected; the boy does nothing with it.
    onPress([this] {
        for (const eng::ActorRef& ref : scene().actorsOfType(kBoy))
            if (eng::Actor* boy = ref.get()) boy->sendEvent("tollardB", "click");
    });
}

void ActorEvents_992::init() {
    if (eng::Actor* a = actor()) a->setAnimation(core::keyText(engine(), "quadroCUBI"));
    // Each use clears the selection, so one press places one piece.
    onPress([this] {
        for (const char* piece : kPieces)
            if (core::holds(engine(), piece)) place(piece);
    });
}

// The frame only counts: from the first piece on the state is kept as text ("3" ... "0").
void ActorEvents_992::place(const std::string& piece) {
    const double left = core::keyNumber(engine(), "quadroCUBI") - 1;
    core::setObjMapEntry(engine(), "quadroCUBI", eng::Value(eng::numberText(left)));
    if (eng::Actor* a = actor()) a->setAnimation(core::keyText(engine(), "quadroCUBI"));
    useUp(piece);
    game("SELEZ") = "z";
}

void ActorEvents_978::init() {
    if (core::keyIs(engine(), "PUZcorr2SPORT", 0)) {
        if (eng::Actor* a = actor()) a->setAnimation("Animation 1");
    } else if (core::keyIs(engine(), "PUZcorr2SPORT", 1)) {
        after(kSettleMs, [this] {
            if (eng::Actor* a = actor()) a->setAnimation("Animation 1");
            core::setObjMapEntry(engine(), "PUZcorr2SPORT", eng::Value(0));
            engine().playSound(core::sound::kFurniture);
        });
    }
    onPress([this] {
        if (core::handsFree(engine()) && core::keyIs(engine(), "PUZcorr2SPORT", 2))
            core::switchWithFades(engine(), core::room::kTiles);
    });
}

void ActorEvents_990::init() {
    if (core::keyIs(engine(), "armadioAP", 1) && actor()) actor()->setOpacity(0);
}

}  // namespace story
