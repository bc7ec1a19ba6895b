// swingmere-host's 800x520 window on SDL's dummy and software drivers: the strip under the stage
// reports the pointer below the stage, and the renderer draws the strip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/support/game_fixture.h"
#include "wrapper/host_layout.h"

namespace {

using plat::InputKind;

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(HostWindow, ThePointerInTheStripIsReportedBelowTheStage) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TempDir assets, data;
    std::string error;
    auto platform = plat::sdl::SdlPlatform::create(
        {assets.path(), data.path(), "", wrapper::kStripHeight}, error);
    ASSERT_TRUE(platform) << error;
    platform->pollInput();
    // As the host leaves it: exact fit of the stage to the window above the strip, which is
    // the stage's own size.
    platform->setScaleMode(plat::ScaleMode::ExactFit);

    struct Case {
        Uint32 type;
        int x, y;
        InputKind kind;
    } cases[] = {
        {SDL_MOUSEBUTTONDOWN, 30, 500, InputKind::PointerDown},   // on the home button
        {SDL_MOUSEBUTTONUP, 30, 519, InputKind::PointerUp},       // still in the strip
        {SDL_MOUSEBUTTONDOWN, 400, 200, InputKind::PointerDown},  // on the stage
        {SDL_MOUSEBUTTONUP, 600, 479, InputKind::PointerUp},
    };
    for (const Case& c : cases) pushMouse(c.type, c.x, c.y);
    auto got = platform->pollInput();
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, cases[i].kind) << i;
        EXPECT_DOUBLE_EQ(got[i].x, cases[i].x) << i;
        EXPECT_DOUBLE_EQ(got[i].y, cases[i].y) << i;
    }
}

TEST(HostWindow, TheRendererDrawsTheStripRowsUnderTheStage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, wrapper::kWindowWidth, wrapper::kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(r);
    auto green = [&](int x, int y) {
        const auto* p =
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return p[0] == 0 && p[1] == 255 && p[2] == 0;
    };
    plat::DisplayList l;
    plat::ShapeItem s;
    s.shape = plat::Shape::Rect;
    s.x = 0;
    s.y = 0;
    s.w = wrapper::kWindowWidth;
    s.h = wrapper::kWindowHeight;
    s.color = {0, 255, 0, 255};
    l.items.push_back({{}, s});
    {
        plat::sdl::SdlRenderer renderer(r);
        renderer.render(l, {}, wrapper::kWindowWidth, wrapper::kWindowHeight);
        SDL_RenderFlush(r);
        EXPECT_TRUE(green(400, 479));
        EXPECT_FALSE(green(400, 500)) << "a stage alone leaves the rows under it black";
        renderer.render(l, {}, wrapper::kWindowWidth, wrapper::kWindowHeight,
                        wrapper::kStripHeight);
        SDL_RenderFlush(r);
        EXPECT_TRUE(green(400, 500));
        EXPECT_TRUE(green(799, 519));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace
