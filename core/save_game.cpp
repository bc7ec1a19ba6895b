/*
 * Names the attribute that holds each episode's resume scene and passes loading and saving on to
 * the engine.
 */
#include "core/save_game.h"

#include "core/inventory.h"

namespace core {

std::optional<std::string> resumeAttribute(const std::string& episode) {
    if (episode == "tollard") return "LOCtollard";
    if (episode == "retornel") return "LOCretornel";
    if (episode == "pellovin") return "LOCpello";
    if (episode == "amorquel") return "LOC";
    return std::nullopt;
}

void loadGame(eng::Engine& engine) {
    engine.load();
}

void autosave(eng::Engine& engine, const std::string& sceneName) {
    // Set before the save so that the slot written includes it.
    if (auto name = resumeAttribute(episode(engine))) engine.attributes().set(*name, sceneName);
    engine.save();
}

}  // namespace core
