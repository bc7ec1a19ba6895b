/*
 * Parses and adjusts colours channel by channel, rounding to the nearest byte where it mixes.
 */
#include "colour.h"

#include <cctype>

namespace assetgen {

namespace {
int hexDigit(char c) {
    // The cast below matters because std::tolower is undefined for negative values other than EOF.
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// "#ff8000" gives 255, 128, 0 and is opaque; a short form such as "#fff" has the wrong length and
// gives the fallback.
Rgba parseColour(const std::string& text, Rgba fallback) {
    std::string s = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
    if (s.size() != 6) return fallback;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = hexDigit(s[std::size_t(i)]);
        if (v[i] < 0) return fallback;
    }
    return Rgba{std::uint8_t(v[0] * 16 + v[1]), std::uint8_t(v[2] * 16 + v[3]),
                std::uint8_t(v[4] * 16 + v[5]), 255};
}

Rgba shade(Rgba c, double amount) {
    amount = std::clamp(amount, -1.0, 1.0);
    auto mix = [amount](std::uint8_t ch) {
        // Moves by a share of the remaining distance: 100 at 0.5 becomes 178, at -0.5 it becomes
        // 50.
        double v = amount < 0 ? ch * (1 + amount) : ch + (255 - ch) * amount;
        return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0));
    };
    return Rgba{mix(c.r), mix(c.g), mix(c.b), c.a};
}

Rgba withAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

double luminance(Rgba c) {
    return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0;
}

}  // namespace assetgen
