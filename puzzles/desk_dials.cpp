#include "puzzles/desk_dials.h"

#include <cmath>

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kDial = 895;
constexpr double kStep = 45;
constexpr double kBackMs = 300;
constexpr double kMaxIndex = 1000;
const char* const kKey = "puzScrivania";
const char* const kClue = "fogliettoCucina";
}  // namespace

void RotanteSCRIV::init() {
    // A new visit starts from nothing: no dial pressed yet, every dial at 135 degrees.
    if (eng::looseEq(num, eng::Value(1)))
        codeL = eng::Value::newList(eng::List(7, eng::Value("a")));
    if (eng::Actor* a = actor()) {
        for (int i = 0; i < 3; ++i) a->turnBy(kStep);
    }
    onPress([this] { press(); });
}

eng::Actor* RotanteSCRIV::firstDial() const {
    for (const eng::ActorRef& ref : scene().actorsOfType(kDial)) {
        eng::Actor* a = ref.get();
        if (a && eng::looseEq(a->getAttribute("rotanteSCRIV", "num"), eng::Value(1))) return a;
    }
    return nullptr;
}

void RotanteSCRIV::press() {
    eng::Actor* a = actor();
    if (!a || !core::keyIs(engine(), kKey, eng::Value(2)) || !abi.boolean()) return;
    engine().playSound(core::sound::kClick);
    // With an item selected or a close-up open the dial stays, but its angle is still recorded.
    if (core::handsFree(engine())) {
        a->turnBy(kStep);
        if (eng::roundHalfUp(a->angle()) == 360) a->setAngle(0);
    }
    eng::Actor* first = firstDial();
    if (!first) return;
    // A `_num` past the list's end extends it; one that is no index at all writes nothing.
    const double index = num.number();
    if (std::isfinite(index) && index >= 0 && index <= kMaxIndex) {
        eng::listSet(first->getAttribute("rotanteSCRIV", "codeL").list(), long(index),
                     eng::Value(eng::roundHalfUp(a->angle())));
    }
    first->sendEvent("rotanteSCRIV", "check");
}

void RotanteSCRIV::check() {
    if (!core::keyIs(engine(), kKey, eng::Value(2))) return;
    std::string joined;
    if (eng::ListPtr entries = codeL.list()) {
        for (const eng::Value& entry : *entries) joined += entry.text();
    }
    code = joined;
    if (joined != answers::dialCode(answers::kDeskDials)) return;

    for (const eng::ActorRef& ref : scene().actorsOfType(kDial)) {
        if (eng::Actor* dial = ref.get()) dial->setAttribute("rotanteSCRIV", "abi", false);
    }
    engine().playSound(core::sound::kChime);
    core::setObjMapEntry(engine(), kKey, eng::Value(1));
    useUp(kClue);
    after(kBackMs, [this] { core::switchWithFades(engine(), core::room::kOffice); });
}

}  // namespace puzzles
