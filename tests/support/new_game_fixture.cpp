/*
 * Puts a started game into its new-game state before each test; SetUp stops after a failed start,
 * since newGame needs an engine.
 */
#include "support/new_game_fixture.h"

#include "frontend/new_game_table.h"

namespace testing_support {

void NewGameFixture::SetUp() {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    newGame();
}

void NewGameFixture::newGame() {
    frontend::writeNewGameTable(engine());
    engine().attributes().set("LENGUAGE", "EN");
}

void NewGameFixture::enter(int id) {
    goTo(id);
    advanceFrames(1);
    forgetSounds();
}

}  // namespace testing_support
