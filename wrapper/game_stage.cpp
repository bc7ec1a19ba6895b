/*
 * Holds the game's input until its next poll empties the queue, and remembers a volume change so
 * that sweep() resets only a volume the game set.
 */
#include "wrapper/game_stage.h"

namespace wrapper {

std::vector<plat::InputEvent> GameStage::pollInput() {
    std::vector<plat::InputEvent> out(input_.begin(), input_.end());
    input_.clear();
    return out;
}

void GameStage::setVolume(double volume) {
    volumeChanged_ = true;
    runtime_.setVolume(volume);
}

void GameStage::sweep() {
    input_.clear();
    runtime_.stopAllSounds();
    if (volumeChanged_) runtime_.setVolume(1);
    volumeChanged_ = false;
}

}  // namespace wrapper
