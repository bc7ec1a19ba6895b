#pragma once
// The whole game, started in its splash, with helpers for the front end: enter the menu as the
// splash leaves it, seed the save slot as an earlier run (or a hand edit) left it, and read
// back what the front end's actors drew.
#include <string>

#include "engine/engine.h"
#include "engine/game_attributes.h"
#include "tests/support/game_fixture.h"

class FrontendFixture : public GameFixture {
  protected:
    // A scene of the test's own (a fixture menu), added to the scene table.
    void addScene(int id, const std::string& name, const std::string& json = "{}") {
        engine().addScene(id, name);
        engine().switcher().setSceneData(id, json);
    }
    // Lays a text over an asset file for the reads after it.
    void setAssetText(const std::string& assetPath, const std::string& text) {
        platform().overlay[assetPath] = text;
    }

    // The save slot's file as a JSON object text.
    void writeSlot(const std::string& json) {
        ASSERT_TRUE(platform().writeData(eng::GameAttributes::kSlotFile, json));
        platform().writes = 0;
    }
    std::string slotText() {
        return platform().readData(eng::GameAttributes::kSlotFile).value_or("");
    }
    // The stored value of one attribute ("" for none).
    eng::Value slotValue(const std::string& name) {
        bool ok = false;
        eng::Value doc = eng::valueFromJson(slotText(), ok);
        return ok && doc.isMap() ? doc.map()->get(name) : eng::Value();
    }

    // The menu as the splash enters it: LENGUAGE and quenmar as the splash set them.
    void enterMenu(const std::string& language = "EN") {
        goTo(10, {{"LENGUAGE", language}, {"quenmar", "tollard"}});
    }

    eng::Script* sheet(eng::Actor* a, const std::string& name) {
        return a ? a->script(name) : nullptr;
    }
    eng::Value scriptAttr(eng::Actor* a, const std::string& script, const std::string& attr) {
        return a ? a->getAttribute(script, attr) : eng::Value();
    }

    // Text items drawn this frame by an actor type (-1: scene-level drawers).
    std::vector<plat::TextItem> texts(int actorType) {
        std::vector<plat::TextItem> out;
        for (const auto& item : displayList().items)
            if (const auto* t = std::get_if<plat::TextItem>(&item.what))
                if (item.drawer.actorType == actorType) out.push_back(*t);
        return out;
    }
};
