#pragma once
#include <string_view>

namespace plat {

// True for an absolute http or https address with a non-empty host and no blanks or
// control characters; the only addresses the game will hand to a browser.
bool isSafeWebAddress(std::string_view url);

}  // namespace plat
