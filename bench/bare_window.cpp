// The bare window the game's is measured against, on SDL alone: it opens the window and its
// renderer, does the game's start-up work (bare_work.h), uploads the decoded pictures, draws
// them and presents once; then it says which drivers SDL used. With "idle SECONDS" it then
// presents that unchanged frame at 65 Hz and says how much of a core the loop took.
// Run: swingmere_bare_window LIST [idle SECONDS]
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "bench/bare_work.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
            double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
}

void draw(SDL_Renderer* r, const std::vector<SDL_Texture*>& textures) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (SDL_Texture* t : textures) SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          800, 480, SDL_WINDOW_SHOWN);
    if (!window) return 3;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 3;
    const auto open = Clock::now();

    std::vector<plat::ImagePtr> decoded;
    std::string error;
    if (!bench::doBareWork(argv[1], decoded, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::vector<SDL_Texture*> textures;
    for (const plat::ImagePtr& img : decoded) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           img->width, img->height);
        SDL_UpdateTexture(t, nullptr, img->pixels().data(), img->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    draw(r, textures);
    std::cout << "presented " << msSince(open) << std::endl;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::string audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && SDL_GetCurrentAudioDriver()
                            ? SDL_GetCurrentAudioDriver()
                            : std::string("none (") + SDL_GetError() + ")";
    std::cout << "drivers video " << SDL_GetCurrentVideoDriver() << " renderer " << info.name
              << " audio " << audio << std::endl;

    if (argc >= 4 && std::string(argv[2]) == "idle") {
        const double seconds = std::atof(argv[3]);
        const auto start = Clock::now();
        const double cpu0 = cpuMs();
        auto due = start;
        while (msSince(start) < seconds * 1000) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            draw(r, textures);
            due += std::chrono::microseconds(1000000 / 65);
            std::this_thread::sleep_until(due);
        }
        std::cout << "cpu " << 100 * (cpuMs() - cpu0) / msSince(start) << std::endl;
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
