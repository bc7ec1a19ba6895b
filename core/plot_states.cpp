/*
 * Converts the named states to the plain integers held in `objMap` and back into yes-or-no checks;
 * `BoyPlot::CardGame`, for example, is written as -1.
 */
#include "core/plot_states.h"

#include "core/game_state.h"

namespace core {

bool boyPlotIs(eng::Engine& engine, BoyPlot state) {
    return keyIs(engine, kBoyPlotKey, int(state));
}

// Writes any state without checking the current one, so the order of steps is up to the callers.
void setBoyPlot(eng::Engine& engine, BoyPlot state) {
    setObjMapEntry(engine, kBoyPlotKey, int(state));
}

bool cardDrawIs(eng::Engine& engine, CardDraw state) {
    return keyIs(engine, kCardDrawKey, int(state));
}

void setCardDraw(eng::Engine& engine, CardDraw state) {
    setObjMapEntry(engine, kCardDrawKey, int(state));
}

}  // namespace core
