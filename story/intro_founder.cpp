#include "story/intro_founder.h"

#include "core/game_state.h"
#include "core/rooms.h"
#include "core/story_text.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr double kShowMs = 500;
constexpr double kFadeInSec = 2;
constexpr double kLeaveMs = 200;
constexpr long kHouseRow = 2;
constexpr core::TextBox kBox{256, 32, 384};
}  // namespace

void ActorEvents_1012::init() {
    if (eng::Actor* a = actor()) a->setOpacity(0);
    riga = kHouseRow;
    after(kShowMs, [this] {
        if (eng::Actor* a = actor()) a->fadeTo(1, kFadeInSec);
        abi = true;
    });
    onTap([this] { tap(); });
}

void ActorEvents_1012::write() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kBox, core::Voice::Narration, testoL,
                  testo, FONT);
}

// 1 is tested before 0 is changed, so the tap that shows the row does not also leave; every
// later tap hides the box again and asks for the same switch again.
void ActorEvents_1012::tap() {
    if (!abi.boolean()) return;
    if (eng::looseEq(step, eng::Value(1))) {
        core::hideText(scene());
        after(kLeaveMs, [this] { core::switchWithFades(engine(), core::room::kIntroMurderRoom); });
    }
    if (eng::looseEq(step, eng::Value(0))) {
        step = 1;
        runEvent("write");
    }
}

}  // namespace story
