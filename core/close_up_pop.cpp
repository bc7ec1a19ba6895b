/*
 * Runs an item close-up from its creation to its closing press. openCloseUp creates the actor and
 * only then gives it its look, so init puts off fillLines, which picks the text rows by that look.
 * Meanwhile draw paints the darkened room, the picture and, for the look "lista", its lines. init
 * changes state shared with the room, namely SELEZ and the arrows' opacity, and press sets about
 * restoring it before recycling the actor.
 */
#include "core/close_up_pop.h"

#include "core/drawn_in_code.h"
#include "core/navigation_group.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace core {

namespace {
constexpr double kOpenX = 134, kOpenY = 38;
}  // namespace

eng::ActorRef openCloseUp(eng::Scene& scene, const std::string& look) {
    eng::ActorRef closeUp =
        scene.createActor(ActorEvents_223::kType, kOpenX, kOpenY, eng::Place::Front);
    if (eng::Actor* a = closeUp.get()) a->setAnimation(look);
    return closeUp;
}

void ActorEvents_223::init() {
    game("SELEZ") = "POPUP";
    after(100, [this] { abi = true; });
    setNavigationOpacity(scene(), 0.1);
    // The creator sets the animation right after creating it.
    after(20, [this] { fillLines(); });
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

void ActorEvents_223::fillLines() {
    // This runs from a timer, by which time the actor may be gone.
    if (!actor()) return;
    const std::string& anim = actor()->animation();
    const std::string lang = engine().attributes().get("LENGUAGE").text();
    auto rowText = [&](long i) { return eng::Value(drawableRow(testoL, i)); };
    if (anim == "lista") {
        // Language and quenmar form the file name: "EN" and 2 give "ENtesti2.txt".
        testoL = readRows(engine(),
                          lang + "testi" + engine().attributes().get("quenmar").text() + ".txt");
        testo = rowText(1);
        testo2 = rowText(9);
        testo3 = rowText(10);
        testo4 = rowText(11);
        testo5 = rowText(12);
        testo6 = rowText(13);
        testo7 = rowText(24);
    } else if (anim == "quadroFounder") {
        testoL = readRows(engine(), lang + "testi.txt");
        testo = rowText(49);
    } else if (anim == "cartellaCella") {
        testoL = readRows(engine(), lang + "testi.txt");
        testo = rowText(50);
        testo2 = rowText(51);
        testo3 = rowText(52);
        testo4 = rowText(53);
        testo5 = rowText(54);
        testo6 = rowText(55);
    }
}

void ActorEvents_223::press() {
    if (!abi.boolean()) return;
    const double mx = engine().input().pointerX(), my = engine().input().pointerY();
    // For a close-up at (134,38) this accepts x above 607 with y below 82. The area has no right
    // or upper bound, so a press beyond the picture's corner closes it too.
    if (!(mx > actor()->x() + kCloseFromLeft && my < actor()->y() + kCloseHeight)) return;
    engine().playSound(sound::kClick);
    setNavigationOpacity(scene(), 1);
    game("pointerDraw") = true;
    // The timer belongs to invB, not to this actor, which is recycled next. Until it fires SELEZ
    // still reads "POPUP", so scripts that ask for a free hand ignore the closing press.
    scene().sendEvent("invB", "SELEZ");  // invB clears the selection 100 ms later
    scene().recycle(self());
}

void ActorEvents_223::draw(eng::Graphics& g) {
    eng::Actor* me = actor();
    if (!me) return;
    g.toScreen();
    g.setColor(plat::Color{0, 0, 0, 255});
    g.setOpacity(0.8);
    g.fillRect(0, 0, 800, 500);  // 20 more than the stage is high
    // Without this the picture would be painted at 0.8 like the rectangle.
    g.setOpacity(1);
    g.drawActorImage(*me, me->x(), me->y());

    const std::string lang = engine().attributes().get("LENGUAGE").text();
    g.setFont(fontFor(FontUse::CloseUpLines, lang));
    if (me->animation() != "lista") return;
    // Offsets count from the close-up's position, so the lines move with it.
    auto line = [&](std::string_view prefix, const eng::Value& text, double dx, double dy) {
        g.drawString(std::string(prefix) + text.text(), me->x() + dx, me->y() + dy);
    };
    if (lang == "RU") {
        // Row 10 comes fifth in Russian, and row 24 follows as a sixth line.
        line(kListDash, testo2, 160, 50);
        line(kListDash, testo4, 160, 95);
        line(kListDash, testo5, 160, 140);
        line(kListDash, testo6, 160, 185);
        line(kListDash, testo3, 160, 230);
        line(" ", testo7, 160, 265);
    } else {
        // Rows 9 to 13 in file order, 45 apart; the Russian branch starts 20 higher to make room
        // for its sixth line.
        line(kListDash, testo2, 160, 70);
        line(kListDash, testo3, 160, 115);
        line(kListDash, testo4, 160, 160);
        line(kListDash, testo5, 160, 205);
        line(kListDash, testo6, 160, 250);
    }
}

}  // namespace core
