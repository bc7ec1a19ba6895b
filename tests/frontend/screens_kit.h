#pragma once
// Helpers for the tests of the language, credits, options and link screens: the whole game on
// the recording platform, played through its own buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_attributes.h"
#include "tests/support/game_fixture.h"

class ScreensGame : public GameFixture {
  protected:
    // Runs frames until `id` is the scene and its fade-in is over.
    void waitForScene(int id, double maxMs = 3000) {
        const double until = nowMs() + maxMs;
        while ((sceneId() != id || engine().switcher().switching()) && nowMs() < until)
            advanceFrames(1);
        ASSERT_EQ(sceneId(), id) << "still in " << sceneName();
        ASSERT_FALSE(engine().switcher().switching());
    }
    // The splash's own way into the menu: the logo leads there 4 s in.
    void splashToMenu() {
        ASSERT_EQ(sceneId(), 48);
        waitForScene(10, 6000);
    }
    // Clicks the actor and waits until the scene it leads to is in.
    void clickInto(const std::string& typeName, int sceneId) {
        ASSERT_TRUE(clickActor(typeName));
        waitForScene(sceneId);
    }
    // Runs frames for at least `ms` more.
    void runFor(double ms) {
        const double until = nowMs() + ms;
        do advanceFrames(1);
        while (nowMs() < until);
    }

    void writeSlot(const std::string& json) {
        ASSERT_TRUE(platform().writeData(eng::GameAttributes::kSlotFile, json));
    }
    eng::Value slotValue(const std::string& name) {
        bool ok = false;
        eng::Value doc = eng::valueFromJson(
            platform().readData(eng::GameAttributes::kSlotFile).value_or(""), ok);
        return ok && doc.isMap() ? doc.map()->get(name) : eng::Value();
    }

    void forgetRecords() {
        platform().sounds.clear();
        platform().urls.clear();
    }

    // What one drawer put in the last frame's display list (actor type, or -1 with a script).
    template <class Item>
    std::vector<Item> drawnBy(int actorType, const std::string& script = "") const {
        std::vector<Item> out;
        for (const auto& item : displayList().items) {
            if (item.drawer.actorType != actorType) continue;
            if (!script.empty() && item.drawer.script != script) continue;
            if (const auto* it = std::get_if<Item>(&item.what)) out.push_back(*it);
        }
        return out;
    }
    std::vector<std::string> textsBy(int actorType, const std::string& script = "") const {
        std::vector<std::string> out;
        for (const auto& t : drawnBy<plat::TextItem>(actorType, script)) out.push_back(t.text);
        return out;
    }
};
