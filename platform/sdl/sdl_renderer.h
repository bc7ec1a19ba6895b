#pragma once
// Draws a display list with an SDL_Renderer: the window's hardware renderer in play, a software
// renderer for screenshots. Textures are made once per picture (and per filter) and kept while
// they are in use and their picture lives. Once a texture holds a picture, the picture lets
// its pixels go when it can decode them again: the window keeps no second copy.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/display_list.h"
#include "platform/scale_mode.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat::sdl {

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the stage where `mapping` puts it in an output of outW x outH pixels; the bars
    // around it are black and nothing is drawn outside the stage and the `rowsBelow` stage rows
    // under it (the host's strip of controls). Does not present.
    void render(const DisplayList& list, const StageMapping& mapping, int outW, int outH,
                int rowsBelow = 0);

    size_t cachedTextures() const { return textures_.size(); }

  private:
    // A picture's texture with a tint (mixed toward its colour by its strength) and a
    // brightness baked in; filters are rare and fixed, so baking beats extra blending passes.
    using Key = std::tuple<std::uint64_t, std::uint32_t, int>;  // serial, tint, brightness
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        std::weak_ptr<const Image> image;  // once it is gone, so is the texture
        bool opaque = false;               // every pixel's alpha is 255
    };
    // The texture of a picture under a tint; `opaque` says whether every pixel is opaque.
    SDL_Texture* texture(const ImagePtr& image, Color tint, double brightness,
                         bool* opaque = nullptr);
    // Whether the list's first item is an opaque picture that paints the whole stage and the
    // rows below it.
    bool coversStage(const DisplayList& list, int rowsBelow);
    void drawImage(const ImageItem& item);
    void drawText(const TextItem& item);
    void drawShape(const ShapeItem& item);
    void evictUnused();

    SDL_Renderer* renderer_;
    StageMapping map_;
    std::map<Key, Entry> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace plat::sdl
