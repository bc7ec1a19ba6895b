#include "core/inv_b.h"

#include "core/inventory.h"
#include "core/item_captions.h"
#include "core/navigation_group.h"
#include "core/save_game.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/text_assets.h"

namespace core {

namespace {
constexpr int kVisibleSlots = 8;
constexpr double kStep = 80;
constexpr const char* kRemoved = "REMOVED";
}  // namespace

InvB::InvB() {
    attr("TOremove", TOremove, eng::AttrKind::Text);
    attr("TXT", TXT, eng::AttrKind::Text);
    attr("dx", dx, eng::AttrKind::Number);
    attr("scorr", scorr, eng::AttrKind::Number);
    attr("sxn", sxn, eng::AttrKind::Number);
    attr("dxn", dxn, eng::AttrKind::Number);
    attr("INVcopy", INVcopy, eng::AttrKind::List);
    attr("gratto", gratto, eng::AttrKind::Number);
    attr("write", write, eng::AttrKind::Bool);
    attr("op", op, eng::AttrKind::Number);
    attr("objLIST", objLIST, eng::AttrKind::List);
    // Registered for the scene data's sake; nothing reads or writes them.
    attr("countR", countR, eng::AttrKind::Number);
    attr("t1", t1, eng::AttrKind::Text);
    attr("t2", t2, eng::AttrKind::Text);
    attr("t3", t3, eng::AttrKind::Text);
    attr("t4", t4, eng::AttrKind::Text);
    attr("t5", t5, eng::AttrKind::Text);
    attr("t6", t6, eng::AttrKind::Text);
    attr("t7", t7, eng::AttrKind::Text);
    attr("t8", t8, eng::AttrKind::Text);
    attr("achiTYPE", achiTYPE, eng::AttrKind::Text);

    event("refresh", [this] { refresh(); });
    event("write", [this] { writeCaption(); });
    event("remove", [this] { remove(); });
    event("SX", [this] { scrollLeft(); });
    event("DX", [this] { scrollRight(); });
    event("SELEZ", [this] { deferredSelectionReset(); });
    event("ads", [] {});
    event("achi", [] {});
    event("save", [this] { autosave(engine(), scene().name()); });
}

void InvB::init() {
    game("SELEZ") = "z";
    after(100, [this] { runEvent("save"); });
    scene().createActor(kOptionsButton, 30, 5, eng::Place::Front);
    scene().createActor(kPointer, 6, 6, eng::Place::Front);
    scene().createActor(kRightArrow, 732, 418, eng::Place::Front);
    scene().createActor(kLeftArrow, 43, 418, eng::Place::Front);
    layOut();
    stanzaBranch();
    retornelBranch();
    onDraw([this](eng::Graphics& g) { drawCaption(g); });
    onKey("BackB", [](bool) {});  // the back key has no effect in a room
}

size_t InvB::held() const {
    return inventoryListOf(engine())->size();
}

// The first eight items stand at x 80 to 640; later ones from 800 on, off the stage. x 0 and
// 720 stay free: the left arrow stands at 43 and the right one at 732.
void InvB::layOut() {
    const eng::List entries = *inventoryListOf(engine());
    if (!entries.empty()) dx = 80;
    for (const eng::Value& entry : entries) {
        eng::ActorRef slot = scene().createActor(kSlot, dx.number(), kSlotY, eng::Place::Front);
        if (eng::Actor* a = slot.get()) a->setAnimation(entry.text());
        dx = dx.number() + (dx.number() == 640 ? 2 * kStep : kStep);
    }
    scorr = double(entries.size()) - kVisibleSlots;
    sxn = 0;
    dxn = scorr;
}

void InvB::refresh() {
    engine().playSound(sound::kInventory);
    for (const eng::ActorRef& slot : scene().actorsOfType(kSlot)) scene().recycle(slot);
    layOut();
}

void InvB::remove() {
    eng::ListPtr list = inventoryListOf(engine());
    for (eng::Value& entry : *list)
        if (eng::looseEq(entry, TOremove)) entry = kRemoved;
    if (!INVcopy.isList()) INVcopy = eng::Value::newList();
    eng::ListPtr copy = INVcopy.list();
    for (const eng::Value& entry : *list)
        if (!eng::looseEq(entry, kRemoved)) copy->push_back(entry);
    // The same list object, emptied and refilled: every holder keeps seeing it.
    list->clear();
    list->insert(list->end(), copy->begin(), copy->end());
    copy->clear();
    game("SELEZ") = "z";
    refresh();
}

void InvB::scrollRight() {
    if (held() <= kVisibleSlots || dxn.number() <= 0) return;
    engine().playSound(sound::kClick);
    dxn = dxn.number() - 1;
    sxn = sxn.number() + 1;
    for (const eng::ActorRef& ref : scene().actorsOfType(kSlot)) {
        eng::Actor* slot = ref.get();
        if (!slot) continue;
        double x = slot->x() - kStep;
        if (x == 0) x -= kStep;    // past the left arrow, off the stage
        if (x == 720) x -= kStep;  // into the last visible place
        slot->setX(x);
    }
}

void InvB::scrollLeft() {
    if (held() <= kVisibleSlots || sxn.number() <= 0) return;
    engine().playSound(sound::kClick);
    sxn = sxn.number() - 1;
    dxn = dxn.number() + 1;
    for (const eng::ActorRef& ref : scene().actorsOfType(kSlot)) {
        eng::Actor* slot = ref.get();
        if (!slot) continue;
        double x = slot->x() + kStep;
        if (x == 720) x += kStep;  // past the right arrow, off the stage
        if (x == 0) x += kStep;    // into the first visible place
        slot->setX(x);
    }
}

// Sent by a closing close-up. Whatever happens in the next 100 ms, the selection then ends.
void InvB::deferredSelectionReset() {
    after(100, [this] {
        game("SELEZ") = "z";
        setNavigationOpacity(scene(), 1);
        for (const eng::ActorRef& ref : scene().actorsOfType(kSlot))
            if (eng::Actor* a = ref.get()) a->setAttribute("INVpicsB", "SELEZ", false);
    });
}

void InvB::writeCaption() {
    // Read once per scene: a read always yields at least one row.
    if (eng::ListPtr kept = objLIST.list(); !kept || kept->empty())
        objLIST = readRows(engine(), objectNameFile(engine()));
    if (auto row = captionRow(episode(engine()), TXT.text())) {
        eng::Value line = eng::listGet(objLIST.list(), *row);
        TXT = line.isNull() ? std::string() : line.text();  // a row the file lacks reads empty
    }
    op = 100;
    write = true;
}

// Full opacity at the first pass, 0.5 percent less at each drawn frame: 200 passes.
void InvB::drawCaption(eng::Graphics& g) {
    if (!write.boolean() || !(op.number() > 0)) return;
    g.setFont(labelFont(game("LENGUAGE").text()));
    g.setOpacity(op.number() / 100);
    TXT = eng::fromCodePointForm(TXT.text());
    g.toScreen();
    g.drawString(TXT.text(), 75, 10);
    op = op.number() - 0.5;
}

// A room of the sibling episode pellovin: once its five relics are placed, the list is used up
// and the way on opens. No scene of this episode bears the name.
void InvB::stanzaBranch() {
    if (scene().name() != "stanza") return;
    eng::MapPtr objMap = game("objMap").map();
    if (!objMap) return;
    for (const char* key : {"cervello", "foglia", "cuore", "rubino", "libro"})
        if (!eng::looseEq(objMap->get(key), 0)) return;
    TOremove = "lista";
    remove();
    scene().createActor(70, 650, 55, eng::Place::Front);
    game("SELEZ") = "z";
}

// The episode retornel scratches now and then: one sound, a few seconds into one scene in five.
void InvB::retornelBranch() {
    if (episode(engine()) != "retornel" || engine().randomInt(1, 100) <= 80) return;
    int seconds = engine().randomInt(3, 10);
    after(1000.0 * seconds, [this] {
        gratto = engine().randomInt(1, 3);
        engine().playSound(sound::kScrape - 1 + eng::boundedInt(gratto.number()));
    });
}

}  // namespace core
