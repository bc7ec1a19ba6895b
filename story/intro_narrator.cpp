#include "story/intro_narrator.h"

#include <string>

#include "core/game_state.h"
#include "core/story_text.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr double kShowMs = 500;
constexpr double kRuleMs = 3000;
constexpr core::TextBox kNarrationBox{256, 32, 384};
constexpr core::TextBox kDialogueBox{356, 32, 384};

// An intro room copy: the row it tells, the count at which a tap leaves, and where to.
struct IntroCopy {
    const char* scene;
    long row;
    long leaveAt;
    int next;
};
constexpr IntroCopy kCopies[] = {
    {"stanzaOmicidioINTRO", 3, 4, 106},  // to cucinaINTRO
    {"cucinaINTRO", 4, 5, 108},          // to salaMusicaINTRO
    {"salaMusicaINTRO", 5, 6, 102},      // to STARTtollard
};
constexpr const char* kCardScene = "carteSCENE";
constexpr long kRuleRow = 14;

const IntroCopy* introCopy(const std::string& sceneName) {
    for (const IntroCopy& c : kCopies)
        if (sceneName == c.scene) return &c;
    return nullptr;
}
}  // namespace

void ActorEvents_1014::init() {
    if (eng::Actor* a = actor()) a->setOpacity(0);
    // Clears the "TEXT" that the previous copy left (its row was never hidden) 100 ms from now.
    core::hideText(scene());
    after(kShowMs, [this] { start(); });
    onTap([this] { tap(); });
}

void ActorEvents_1014::start() {
    const IntroCopy* copy = introCopy(scene().name());
    const bool cards = scene().name() == kCardScene;
    if (!copy && !cards) return;
    step = 0;
    riga = copy ? copy->row : kRuleRow;
    abi = true;
    if (copy) {
        runEvent("write");
        return;
    }
    runEvent("write2");
    after(kRuleMs, [this] { core::hideText(scene()); });
}

void ActorEvents_1014::write() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kNarrationBox, core::Voice::Narration,
                  testoL, testo, FONT);
}

void ActorEvents_1014::write2() {
    core::tellRow(scene(), eng::boundedIndex(riga.number()), kDialogueBox, core::Voice::Dialogue,
                  testoL, testo, FONT);
}

// The row stays shown until the scene goes; taps past the mark raise the count and do nothing.
void ActorEvents_1014::tap() {
    if (!abi.boolean()) return;
    const IntroCopy* copy = introCopy(scene().name());
    if (!copy) return;
    riga = riga.number() + 1;
    if (eng::looseEq(riga, eng::Value(double(copy->leaveAt)))) {
        core::switchWithFades(engine(), copy->next);
    }
}

}  // namespace story
