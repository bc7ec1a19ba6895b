#pragma once
// The whole game at a new game (the Play button's table written, English), entered room by room
// without fades, for what the rooms do on their real scene data.
#include "support/game_fixture.h"

namespace testing_support {

class NewGameFixture : public GameFixture {
  protected:
    void SetUp() override;
    // A new game's progress as the Play button writes it, in English.
    void newGame();
    // Builds the room at once and runs its first frame; what was played until then is forgotten.
    void enter(int id);
};

}  // namespace testing_support
