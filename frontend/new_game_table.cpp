/*
 * Puts the game attributes and objMap into the state of a fresh episode. writeNewGameTable stores
 * the episode id, then walks the rows of newGameKeys and clears the inventory partway through,
 * with emptyListInPlace doing the clearing. The id has to be written first, because the
 * inventory's attribute name is built from it: "tollard" gives "inventariotollard".
 */
#include "frontend/new_game_table.h"

#include "core/game_state.h"
#include "core/plot_states.h"

namespace frontend {

const std::vector<NewGameKey>& newGameKeys() {
    // Built once, at the first call, and shared by later calls. Row positions count: index 11,
    // fogliettoCucina, is the first row written after the inventory is cleared, so a row added
    // above it means raising kKeysBeforeInventory too.
    static const std::vector<NewGameKey> keys{
        {"load", 1},
        {"portastanzaOmicidio1", "c"},
        {"soldatino", 1},
        {"soldatino2", 1},
        {"portaufficioG", "c"},
        {"portacucinaSCENE", "c"},
        {"portastanzaTollard", "c"},
        {"puzScrivania", 2},
        {"sportDEI", 2},
        {"anteComo", 1},
        {"chiaveNasc", 1},
        // the inventory is emptied here
        {"fogliettoCucina", 1},
        {"medCAM1", 1},
        {"bigliettoPORTA", 1},
        {"chiave", 1},
        {"chiaveCucina", 1},
        {"portelloCucina", 2},
        {"cubecode", 1},
        {"portasalaMusica", "c"},
        {"medagliaCamino", 3},
        {"PUZcorr2SPORT", 2},
        {"occhioAlce", 1},
        {"alce", 2},
        {"chiavetta", 1},
        {core::kBoyPlotKey, int(core::BoyPlot::NotSpoken)},
        {"pianoforte", 2},
        {"piedePorco", 1},
        {"mandrake", 1},
        {"tombino", 1},
        {"coltelloCucina", 1},
        {"gancio", 3},
        {"med1", 1},
        {"med2", 1},
        {"specchio", 2},
        {"sportelloSalaMusica", 4},
        {"mazzoCarte", 1},
        {"sportSpecchio", 1},
        {"Q1", 1},
        {"Q2", 1},
        {"Q3", 1},
        {"Q4", 1},
        {"quadroCUBI", 4},
        {"armadioAP", 1},
        {"scarared", 1},
        {"QuadroUfficio", 2},
        {"scivaniaG", 1},
        {core::kCardDrawKey, int(core::CardDraw::NotPlayed)},
    };
    return keys;
}

// Clearing through the list pointer keeps the list object, so other holders of that list see it
// empty too. An attribute that holds no list is overwritten.
void emptyListInPlace(eng::Engine& engine, const std::string& name) {
    eng::Value& l = engine.game(name);
    if (l.isList())
        l.list()->clear();
    else
        l = eng::Value::newList();
}

void writeNewGameTable(eng::Engine& engine) {
    engine.game("quenmar") = "tollard";
    engine.game("transiction") = 0.4;
    eng::MapPtr objMap = core::objMapOf(engine);
    // The loop only sets the table's keys; an objMap entry with no row here keeps its old value.
    const auto& keys = newGameKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i == kKeysBeforeInventory)
            emptyListInPlace(engine, "inventario" + engine.game("quenmar").text());
        objMap->set(keys[i].key, keys[i].value);
    }
    // The boy's gifts still owed from an earlier game go with it.
    emptyListInPlace(engine, "pendingGifts");
    // A readable close-up left by the piano's hot-spot can have saved it false; a new game
    // draws the selected item under the finger again.
    engine.game("pointerDraw") = true;
}

}  // namespace frontend
