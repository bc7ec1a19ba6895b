#include "story/intro_founder.h"

#include "engine/engine.h"
#include "story/story_text.h"

namespace story {

namespace {
constexpr double kShowMs = 500;
constexpr double kFadeInSec = 2;
constexpr double kLeaveMs = 200;
constexpr int kMurderRoomCopy = 107;  // stanzaOmicidioINTRO
constexpr long kHouseRow = 2;
constexpr TextBox kBox{256, 32, 384};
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
    tellRow(scene(), long(riga.number()), kBox, Voice::Narration, testoL, testo, FONT);
}

// 1 is tested before 0 is changed, so the tap that shows the row does not also leave; every
// later tap hides the box again and asks for the same switch again.
void ActorEvents_1012::tap() {
    if (!abi.boolean()) return;
    if (eng::looseEq(step, eng::Value(1))) {
        hideText(scene());
        after(kLeaveMs, [this] {
            const double fade = game("transiction").number();
            engine().switchScene(kMurderRoomCopy, fade, fade);
        });
    }
    if (eng::looseEq(step, eng::Value(0))) {
        step = 1;
        runEvent("write");
    }
}

}  // namespace story
