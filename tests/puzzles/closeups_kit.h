#pragma once
// The whole game at a new game (the Play button's table written, English), entered room by room
// without fades, for the house's puzzles on their own scene data. Helpers hold and select
// items, read the switch a press asked for, and forget what was played so far.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame_clock.h"
#include "support/new_game_fixture.h"

namespace closeups_kit {

class PuzzleFixture : public testing_support::NewGameFixture {
  protected:
    // A switch to `target` with the new game's fades of 0.4 s each has been asked for.
    void expectSwitchTo(int target) {
        auto r = requested();
        ASSERT_TRUE(r.has_value()) << "no switch asked for";
        EXPECT_EQ(r->target, target);
        EXPECT_DOUBLE_EQ(r->outSec, 0.4);
        EXPECT_DOUBLE_EQ(r->inSec, 0.4);
    }

    // The switch to `target`, asked for by a task `ms` after the press made in frame
    // `pressFrame`: not in the frame before it is due, then in the frame it is.
    void expectSwitchAfter(std::int64_t pressFrame, double ms, int target) {
        const std::int64_t due = plat::frameTimeMicros(pressFrame) + std::llround(ms * 1000);
        while (plat::frameTimeMicros(frameIndex() + 1) < due) advanceFrames(1);
        EXPECT_FALSE(requested()) << "asked for before " << ms << " ms";
        advanceFrames(1);
        expectSwitchTo(target);
    }

    // An attribute of the named behaviour on an actor.
    static eng::Value attrOf(eng::Actor* a, const std::string& behaviour, const std::string& name) {
        return a ? a->getAttribute(behaviour, name) : eng::Value();
    }
    // The live actors of a type whose behaviour attribute reads `value` loosely.
    eng::Actor* actorWith(const std::string& typeName, const std::string& behaviour,
                          const std::string& name, const eng::Value& value) const {
        for (eng::Actor* a : actors(typeName))
            if (eng::looseEq(a->getAttribute(behaviour, name), value)) return a;
        return nullptr;
    }
    // A click (press and release) at the actor's hit-area centre.
    void clickOn(eng::Actor* a) {
        ASSERT_NE(a, nullptr);
        auto [x, y] = a->hitCenter();
        click(x, y);
    }

    // Adds a copy of a shipped scene under a new id and name, its data edited by `edit` first.
    template <class Edit>
    void addSceneCopy(int fromId, int id, const std::string& name, Edit edit) {
        std::ifstream in(std::string(SWINGMERE_SOURCE_ROOT) + "/assets/data/scenes/" +
                         std::to_string(fromId) + ".json");
        ASSERT_TRUE(in) << "no scene data for " << fromId;
        nlohmann::json data = nlohmann::json::parse(in);
        data["id"] = id;
        data["name"] = name;
        edit(data);
        engine().addScene(id, name);
        engine().switcher().setSceneData(id, data.dump());
    }
};

}  // namespace closeups_kit
