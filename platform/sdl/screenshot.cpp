/*
 * Draws a display list into a surface in memory, copies its pixels into an Image and can store
 * that as a PNG file. A failure to make the surface or the renderer leaves SDL's text in error and
 * frees what was made before. Teardown runs from the drawer to the renderer to the surface, since
 * each works on the next.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>

#include <cstring>

#include "platform/png.h"
#include "platform/scale_mode.h"
#include "platform/sdl/sdl_renderer.h"

namespace plat::sdl {

ImagePtr renderStage(const DisplayList& list, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner scope ends the drawer before SDL_DestroyRenderer runs below, while the
        // renderer it was given still exists.
        SdlRenderer drawer(renderer);
        drawer.render(list, StageMapping{}, kStageWidth, kStageHeight);
        // SDL may batch drawing commands, so they are flushed into the surface before its pixels
        // are read.
        SDL_RenderFlush(renderer);
    }
    auto image = Image::make(kStageWidth, kStageHeight);
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < kStageHeight; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than the 800 * 4
        // = 3200 bytes of a packed row.
        std::memcpy(image->rgba.data() + size_t(y) * kStageWidth * 4,
                    pixels + size_t(y) * surface->pitch, size_t(kStageWidth) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The stage is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
    return image;
}

bool writeStagePng(const DisplayList& list, const std::string& path, std::string& error) {
    ImagePtr image = renderStage(list, error);
    if (!image) return false;
    if (!writePngFile(path, *image)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace plat::sdl
