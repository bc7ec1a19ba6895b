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
};

}  // namespace house_kit
