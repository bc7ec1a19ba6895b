#pragma once
#include <string>
#include <string_view>

namespace plat {

// True for an absolute http or https address with a non-empty host and no blanks or
// control characters; the only addresses the game will hand to a browser.
bool isSafeWebAddress(std::string_view url);

// Why an address the opener refuses is refused.
inline constexpr std::string_view kNotAWebAddress = "not an http or https address";

// The trace line of an address the opener did not open: "link not opened: URL (REASON)", with
// the address's control characters written as "\xHH" so that it stays one line.
std::string linkNotOpenedLine(std::string_view url, std::string_view reason);

}  // namespace plat
