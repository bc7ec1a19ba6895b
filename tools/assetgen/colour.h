#pragma once
// Colours of the placeholder art: 8-bit RGBA, parsed from "#rrggbb" in the resource data.
#include <algorithm>
#include <cstdint>
#include <string>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// "#rrggbb" (or "rrggbb"); anything else gives `fallback`.
Rgba parseColour(const std::string& text, Rgba fallback);

// Mixes toward black (amount < 0) or white (amount > 0), amount in [-1, 1]; alpha kept.
Rgba shade(Rgba c, double amount);

Rgba withAlpha(Rgba c, std::uint8_t a);

// Relative brightness 0..1, to choose dark or light lettering.
double luminance(Rgba c);

}  // namespace assetgen
