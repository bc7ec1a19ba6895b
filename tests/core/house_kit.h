#pragma once
// The whole game at a new game (the Play button's table written, English), entered room by room
// without fades, for the doors, arrows and hot spots on their real scene data. Helpers select
// items, read the switch a press asked for and forget what was played so far.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/new_game_table.h"
#include "support/game_fixture.h"

namespace house_kit {

// The switch asked for since the scene was built: target and fades.
struct Requested {
    int target;
    double outSec, inSec;
};

class HouseFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        frontend::writeNewGameTable(engine());
        engine().attributes().set("LENGUAGE", "EN");
    }

    // Builds the room at once and runs its first frame; what was played until then is forgotten.
    void enter(int id) {
        goTo(id);
        advanceFrames(1);
        forgetSounds();
    }
    void setObjMap(const std::string& key, eng::Value v) { engine().attributes().get("objMap").map()->set(key, v); }
    // The held items, in this order (set before entering: the bar lays them out at its start).
    void hold(const std::vector<std::string>& keys) {
        eng::ListPtr l = engine().game("inventariotollard").list();
        l->clear();
        for (const auto& k : keys) l->push_back(eng::Value(k));
    }
    std::vector<std::string> held() const {
        std::vector<std::string> out;
        if (eng::ListPtr l = attr("inventariotollard").list())
            for (const auto& v : *l) out.push_back(v.text());
        return out;
    }
    void select(const std::string& selez) { engine().attributes().set("SELEZ", selez); }
    std::string selez() const { return attr("SELEZ").text(); }
    void forgetSounds() { platform().sounds.clear(); }

    std::optional<Requested> requested() {
        const eng::SceneSwitch& s = engine().switchState();
        if (!s.active) return std::nullopt;
        return Requested{s.targetId, s.outSec, s.inSec};
    }
};

}  // namespace house_kit
