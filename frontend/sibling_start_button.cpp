/*
 * Runs the start buttons of two episodes with one class, each differing only in the constant
 * record it is built on. Shortly after creation the button settles: it loads the save if its
 * record asks for it, then reads its label. A press continues in the stored room or writes the
 * episode's starting values, saves them and goes to the title card. Both ways set quenmar to the
 * episode's id before the scene switch.
 */
#include "frontend/sibling_start_button.h"

#include "core/drawn_in_code.h"
#include "core/game_state.h"
#include "core/item_captions.h"
#include "core/rooms.h"
#include "core/save_game.h"
#include "core/sounds.h"
#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend/labels.h"
#include "frontend/language_button.h"

namespace frontend {

namespace {

// The "load" entry is what press() looks for, so once this table is written a later press can
// continue, provided the resume attribute holds a room.
const std::vector<NewGameKey> kPellovinKeys{
    {"load", 1},       {"quadretto", 1},     {"scrivania_pel", 2},
    {"accendino", 1},  {"coltello", 1},      {"candela_pel", 1},
    {"chiave", 1},     {"cassa", 1},         {"rubino", 1},
    {"mandragora", 1}, {"boccetto", 1},      {"sangue", 1},
    {"boccettoP", 5},  {"pianta", 1},        {"foglia", 2},
    {"pannello", 1},   {"piccone", 1},       {"crepaM", 3},
    {"keypel", 1},     {"cuore", 1},         {"sportelloarmadio", 1},
    {"libro", 1},      {"pellovopezzi", 1},  {"monocolo", 1},
    {"quadro", 1},     {"cervello", 1},      {"testaPel", 1},
    {"pellovo", 1},    {"pentacervello", 1}, {"pentalibro", 1},
    {"pentacuore", 1}, {"pentarubino", 1},   {"pentafoglia", 1},
    {"pentapel", 1},
};

const std::vector<NewGameKey> kRetornelKeys{
    {"load", 1},
    {"sportelloCamino", 2},
    {"quadroDenti", 2},
    {"pendola", 3},
    {"piano", 1},
    {"piano2", 2},
    {"spada", 1},
    {"scudo", 1},
    {"b1", 1},
    {"b2", 1},
    {"b3", 1},
    {"bb1", 1},
    {"bb2", 1},
    {"bb3", 1},
    {"macchinaBoccetti", 1},
    {"fiore", 2},
    {"sportelloFiore", 1},
    {"chiaveQ", 1},
    {"serratura", 2},
    {"quadroMani", 1},
    {"pistola", 1},
    {"portaCBlab", "c"},
    {"posterLAB", 1},
    {"dadi", 1},
    {"medaglione2", 1},
    {"moneta", 1},
    {"portaCantina", 4},
    {"moglieM", 1},
    {"rotlab", 1},
    {"bigliettoScudo", 1},
    {"indizioOcchi", 1},
};

bool isSet(const eng::Value& v) {
    return !v.isNull();
}

}  // namespace

const SiblingEpisode& pellovinEpisode() {
    // Static because each button keeps a reference to its record, not a copy; a temporary would
    // leave that reference dangling.
    static const SiblingEpisode e{"pellovin",     "LOCpello", "testipellovin.txt", false, "",
                                  &kPellovinKeys, true};
    return e;
}

const SiblingEpisode& retornelEpisode() {
    static const SiblingEpisode e{
        "retornel",     "LOCretornel", "objretornel.txt", true, std::string(core::kRetornelLabel),
        &kRetornelKeys, false};
    return e;
}

void SiblingStartButton::init() {
    after(50, [this] { settle(); });
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { draw(g); });
}

void SiblingStartButton::settle() {
    // Before the label is read, so that a LENGUAGE brought by the save picks the file: "EN" gives
    // "ENobjretornel.txt".
    if (episode_.loadsSave) core::loadGame(engine());
    // The file is the episode's own, whatever quenmar holds.
    testoL = core::readRows(engine(), game("LENGUAGE").text() + episode_.labelFile);
    t = core::drawableRow(testoL, 22);
    if (eng::looseEq(core::objMapOf(engine())->get("load"), eng::Value(1)))
        showLanguageOnButtons(scene());
}

void SiblingStartButton::press() {
    const eng::Value room = game(episode_.resume);
    // Null and 0 both mean there is no room to return to, and the press then starts a new game
    // even when "load" is 1.
    const bool holdsScene = isSet(room) && !eng::looseEq(room, eng::Value(0));
    if (eng::looseEq(core::objMapOf(engine())->get("load"), eng::Value(1)) && holdsScene) {
        game("quenmar") = episode_.id;
        engine().playSound(core::sound::kClick);
        engine().switcher().switchScene(room.text(), 0.3, 0.5);
        return;
    }
    newGame();
}

void SiblingStartButton::newGame() {
    game("quenmar") = episode_.id;
    game("transiction") = 0.4;
    eng::MapPtr objMap = core::objMapOf(engine());
    // Overwrites only the listed keys; other entries of objMap stay as they were.
    for (const NewGameKey& k : *episode_.keys) objMap->set(k.key, k.value);
    if (episode_.resetsDrawerCode) {
        eng::Value& code = game("cassettoLISTpel");
        // An existing list is reused and only its entries 0 to 4 are reset, each to the text "0",
        // not the number.
        if (!code.isList()) code = eng::Value::newList();
        for (long i = 0; i < 5; ++i) eng::listSet(code.list(), i, "0");
    }
    emptyListInPlace(engine(), "inventario" + episode_.id);
    // Saved after the last reset and before the switch, so the slot holds the complete starting
    // state.
    engine().save();
    engine().playSound(core::sound::kClick);
    engine().switcher().switchScene(core::room::kTitleCard, 0.2, 0.2);
}

void SiblingStartButton::draw(eng::Graphics& g) {
    // The row decides whether anything is drawn, even where a fixed label replaces its text.
    if (!t.isText() || t.text().empty()) return;
    const std::string label = episode_.fixedLabel.empty() ? t.text() : episode_.fixedLabel;
    g.setFont(core::labelFont(game("LENGUAGE").text()));
    eng::Actor* a = actor();
    drawCentred(g, label, a ? a->width() : 0, 32);
}

}  // namespace frontend
