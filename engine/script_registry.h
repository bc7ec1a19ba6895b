/*
 * Maps names and ids to functions that create script objects. Behaviours, scene sheets and actor
 * sheets have separate maps, so one number can stand for both a scene sheet and an actor sheet.
 * The templates wrap a class in a factory and pass it to the matching add method.
 */
#pragma once
// Script classes by name (behaviours) and by id (scene sheets SceneEvents_<id>, actor sheets
// ActorEvents_<id>), filled by each folder's explicit registration function.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/script.h"

namespace eng {

class ScriptRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Script>()>;

    // Registering the same key again replaces the earlier factory.
    void addBehaviour(const std::string& name, Factory f) { behaviours_[name] = std::move(f); }
    void addSceneSheet(int sceneId, Factory f) { sceneSheets_[sceneId] = std::move(f); }
    void addActorSheet(int typeId, Factory f) { actorSheets_[typeId] = std::move(f); }

    template <class T>
    void behaviour(const std::string& name) {
        // T needs a default constructor and must derive from Script; each call makes a new object
        // that the caller owns.
        addBehaviour(name, [] { return std::make_unique<T>(); });
    }
    template <class T>
    void sceneSheet(int id) {
        addSceneSheet(id, [] { return std::make_unique<T>(); });
    }
    template <class T>
    void actorSheet(int id) {
        addActorSheet(id, [] { return std::make_unique<T>(); });
    }

    const Factory* findBehaviour(const std::string& name) const;
    const Factory* findSceneSheet(int id) const;
    const Factory* findActorSheet(int id) const;

  private:
    std::map<std::string, Factory> behaviours_;
    std::map<int, Factory> sceneSheets_;
    std::map<int, Factory> actorSheets_;
};

}  // namespace eng
