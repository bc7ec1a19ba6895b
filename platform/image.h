#pragma once
// A decoded picture: straight-alpha RGBA8, row-major, owned by whoever holds the pointer.
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    std::uint64_t serial = 0;        // unique per decoded image; renderers key their textures on it

    static std::shared_ptr<Image> make(int w, int h);
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace plat
