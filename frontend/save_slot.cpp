/*
 * Hands the engine's attribute store to the platform for saving or loading, and passes each line
 * it reports to the trace.
 */
#include "frontend/save_slot.h"

namespace frontend {

void saveGame(eng::Engine& engine) {
    engine.attributes().save(engine.platform(),
                             [&](const std::string& line) { engine.trace(line); });
}

void loadGame(eng::Engine& engine) {
    engine.attributes().load(engine.platform(),
                             [&](const std::string& line) { engine.trace(line); });
}

}  // namespace frontend
