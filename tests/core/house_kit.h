#pragma once
// The doors, arrows and hot spots on their real scene data, in the whole game at a new game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/new_game_fixture.h"

namespace house_kit {

class HouseFixture : public testing_support::NewGameFixture {};

}  // namespace house_kit
