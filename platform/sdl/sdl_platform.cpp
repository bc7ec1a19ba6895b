/*
 * Runs the game's window, input, drawing, files, sound and log on SDL. create makes the window and
 * renderer, which the object then owns until its destructor. pollInput drains SDL's events through
 * handle, which converts them to stage units on queue_ and marks in redraw_ that the window needs
 * drawing. present compares that mark, the output size and the list with the last frame shown
 * before it draws. Sound calls first settle how the opening of the device ended.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>

#include "platform/picture_limits.h"
#include "platform/url.h"
#include "platform/user_data_folder.h"
#include "platform/whole_file.h"

namespace plat::sdl {

namespace {

// On the desktop's Unix systems SDL opens addresses through xdg-open, in a process of its own
// that it does not wait for: without that program it reports success and nothing opens.
bool browserLauncherFound() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        // Without a colon find gives npos, and min turns that into the rest of the text.
        // "/usr/bin:/bin" gives end 8, and removing 9 leaves "/bin"; there end is 4, and the
        // second min removes just 4, which empties the view and ends the loop.
        const size_t end = std::min(dirs.find(':'), dirs.size());
        const std::string dir(dirs.substr(0, end));
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
        // An empty entry is skipped, as it would turn into "/xdg-open" at the root of the disk.
        if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The runtime's codes for the keys the game binds; others are not reported.
int runtimeKeyCode(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LEFT:
            return keys::Left;
        case SDLK_UP:
            return keys::Up;
        case SDLK_RIGHT:
            return keys::Right;
        case SDLK_DOWN:
            return keys::Down;
        case SDLK_x:
            return keys::X;
        case SDLK_z:
            return keys::Z;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::Enter;
        case SDLK_ESCAPE:
            return keys::Escape;
        default:
            // handle takes 0 as a key to drop, so no bound key may have 0 as its code.
            return 0;
    }
}

std::string lower(std::string s) {
    // The cast is needed because tolower is undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Makes the SDL objects ahead of the constructor, so that a failure can be reported without a
// half-built platform. Each error path copies SDL's message before the cleanup calls, which could
// replace it, and then releases what was made so far.
std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Idle mode decides about the screensaver; SDL would otherwise block it for good.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // The strip adds height below the stage: 40 opens a window of 800 x 520, and a negative value
    // counts as no strip.
    SDL_Window* window =
        SDL_CreateWindow("Swingmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStageWidth,
                         kStageHeight + std::max(0, options.stripHeight), SDL_WINDOW_SHOWN);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Software drawing is the second choice, so a machine without a usable accelerated driver
    // still gets a window.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(options, window, renderer));
}

// log_ takes its folder from storage_, so storage_ must be declared ahead of log_ in the class:
// members are initialised in the order of their declaration, whatever the order of this list.
SdlPlatform::SdlPlatform(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : assetRoot_(options.assetRoot),
      language_(options.language),
      strip_(std::max(0, options.stripHeight)),
      storage_(options.dataDir.empty() ? userDataFolder() : options.dataDir),
      log_(storage_.folder()),
      window_(window),
      sdlRenderer_(renderer),
      renderer_(std::make_unique<SdlRenderer>(renderer)) {
    // Opening the device can take a tenth of a second; the files are read meanwhile.
    mixer_.openBeside();
}

// Traces a failed opening at most once, since takeOpenFailure gives its answer a single time. The
// event pump asks without waiting, so a slow device does not hold up a frame; the sound calls
// wait, so this line comes before any about the sound itself.
void SdlPlatform::noteNoAudio(bool wait) {
    if (auto err = mixer_.takeOpenFailure(wait))
        trace("sound: no audio device, playing silent (" + *err + ")");
}

SdlPlatform::~SdlPlatform() {
    // Closed first, because this joins the opening thread and shuts the audio down while SDL is
    // still up. The mixer's own destructor runs later and then finds nothing left to close.
    mixer_.close();
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::int64_t SdlPlatform::nowMicros() {
    using namespace std::chrono;
    // steady_clock does not jump when the system time is set. Its starting point is arbitrary, so
    // only the difference between two readings has a meaning.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SdlPlatform::pumpEvents() {
    // Asked at each pump, so that a missing device is reported even if the game plays no sound.
    noteNoAudio(false);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

std::vector<InputEvent> SdlPlatform::pollInput() {
    pumpEvents();
    std::vector<InputEvent> out(queue_.begin(), queue_.end());
    queue_.clear();
    return out;
}

void SdlPlatform::push(InputKind kind, double x, double y, int key) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.key = key;
    queue_.push_back(e);
}

// Mouse and touch share one pointer. finger_ holds the finger in charge and mouseHeld_ the left
// button, and while either is set a press of the other kind is ignored, so the game does not see
// two presses overlap.
void SdlPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            push(InputKind::Quit);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches come through the finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (finger_) break;
            mouseHeld_ = true;
            pointerDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Ignores the release of a press that was not accepted above, such as one made during
            // a touch.
            if (!mouseHeld_) break;
            mouseHeld_ = false;
            pointerUp(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            pointerMove(e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN: {
            if (finger_ || mouseHeld_) break;  // only the first touch is the pointer
            finger_ = e.tfinger.fingerId;
            // SDL gives touch positions as fractions of the window, so they are multiplied by its
            // size: 0.5 across a width of 800 is 400.
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            pointerDown(e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        case SDL_FINGERMOTION: {
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            pointerMove(e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        case SDL_FINGERUP: {
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            // Cleared even if the press fell in the bars, or no later touch or mouse press would
            // be accepted.
            finger_.reset();
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            pointerUp(e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key-down events; the game gets one KeyDown for
            // each press.
            if (e.key.repeat) break;
            int code = runtimeKeyCode(e.key.keysym.sym);
            if (code == 0) break;
            // Esc is only a key for the game: it never closes the window.
            push(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, 0, 0, code);
            break;
        }
        // A reset may have lost what the renderer held, so the next present has to draw even if
        // the list is unchanged.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Events that may leave the window's content stale set redraw_, and those about focus
            // or minimising change the active state. Restoring does both.
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    redraw_ = true;
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SdlPlatform::setActive(bool active) {
    if (active == active_) return;  // focus and minimise often arrive together
    active_ = active;
    // Reached only on a change, so Activate and Deactivate alternate in the queue.
    push(active ? InputKind::Activate : InputKind::Deactivate);
}

StageMapping SdlPlatform::mapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The strip lies below the stage and is left out of the height to fit: a window of 800 x 520
    // with a strip of 40 maps as 800 x 480. These are window units, as the pointer's are, while
    // present works in output pixels.
    return stageMapping(mode_, w, h - strip_);
}

void SdlPlatform::pointerDown(double wx, double wy) {
    StageMapping m = mapping();
    // Undoes the mapping: with an offset of 400 and scale 1, window x 450 is stage x 50. The strip
    // counts as reachable, so with a strip of 40 sy is delivered up to, but not including, 520.
    double sx = (wx - m.offsetX) / m.scaleX;
    double sy = (wy - m.offsetY) / m.scaleY;
    // A press in the bars is dropped, and so is its release.
    if (sx < 0 || sy < 0 || sx >= kStageWidth || sy >= kStageHeight + strip_) return;
    // Tells pointerUp that the game has seen this press and is owed its release.
    pressDelivered_ = true;
    push(InputKind::PointerDown, sx, sy);
}

void SdlPlatform::pointerUp(double wx, double wy) {
    if (!pressDelivered_) return;
    pressDelivered_ = false;
    // The release of a press the game saw always reaches it, held onto the stage's edge when
    // the pointer left the stage, so the game never thinks the pointer is still down.
    StageMapping m = mapping();
    // The clamp holds x to 0..799 and y to 0..479, plus the strip's height. At scale 1 with no
    // offset, a release at window x 950 arrives as 799, and one at -20 as 0.
    double sx = std::clamp((wx - m.offsetX) / m.scaleX, 0.0, kStageWidth - 1.0);
    double sy = std::clamp((wy - m.offsetY) / m.scaleY, 0.0, kStageHeight + strip_ - 1.0);
    push(InputKind::PointerUp, sx, sy);
}

// Unlike a release, a move outside the stage and strip is dropped even while the button is held,
// so the last position reported stays one inside.
void SdlPlatform::pointerMove(double wx, double wy) {
    StageMapping m = mapping();
    double sx = (wx - m.offsetX) / m.scaleX;
    double sy = (wy - m.offsetY) / m.scaleY;
    if (sx >= 0 && sy >= 0 && sx < kStageWidth && sy < kStageHeight + strip_)
        push(InputKind::PointerMove, sx, sy);
}

void SdlPlatform::setScaleMode(ScaleMode mode) {
    // The mode is no part of the display list, so without this mark present would keep a frame
    // drawn with the old mapping.
    if (mode != mode_) redraw_ = true;
    mode_ = mode;
}

void SdlPlatform::present(const DisplayList& list) {
    int w = 0, h = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    // A still scene costs nothing: the window goes on showing the frame it has.
    if (!redraw_ && w == shownW_ && h == shownH_ && list == shown_) return;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Converts the strip from window units to output pixels, which differ on a high-density
    // display: 40 in a window 520 high with an output of 1040 gives 40 * 1040 / 520 = 80. A height
    // of 0 is kept out of the division.
    int stripOut = winH > 0 ? strip_ * h / winH : 0;
    renderer_->render(list, stageMapping(mode_, w, h - stripOut), w, h, strip_);
    SDL_RenderPresent(sdlRenderer_);
    // The list and output size just drawn are what the next call compares with. They change only
    // after a draw, so a skipped frame leaves them matching the window.
    shown_ = list;
    shownW_ = w;
    shownH_ = h;
    redraw_ = false;
    ++drawn_;
}

ImagePtr SdlPlatform::loadImage(const std::string& assetPath) {
    // SDL_image decodes into a surface of its own, which is copied out as straight RGBA and
    // freed at once: the picture returned is the only copy.
    SDL_Surface* loaded = IMG_Load((assetRoot_ + "/" + assetPath).c_str());
    if (!loaded) return nullptr;
    // The conversion gives the bytes in the order R, G, B, A whatever format the file was loaded
    // in, so the rows below can be copied unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    // SDL_image has allocated its own surface by now; ours is bounded all the same.
    std::string fault = pictureSizeFault(std::uint64_t(rgba->w), std::uint64_t(rgba->h));
    std::shared_ptr<Image> img;
    if (fault.empty()) {
        try {
            img = Image::makeForDecode(rgba->w, rgba->h);
        } catch (const std::bad_alloc&) {
            fault = "there is no memory for its pixels";
        }
    }
    // A picture that loaded but is over the bound, or has no memory for its copy, comes back as a
    // blank with the cause. The null results above mean that SDL could not load or convert it.
    if (!img) {
        SDL_FreeSurface(rgba);
        return Image::blank(std::move(fault));
    }
    const size_t row = size_t(rgba->w) * 4;
    // Locking makes the pixels readable. The surface's rows may be padded out to its pitch while
    // the image's are packed, hence the copy by rows.
    if (SDL_LockSurface(rgba) == 0) {
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&img->rgba[size_t(y) * row], pixels + size_t(y) * size_t(rgba->pitch), row);
        SDL_UnlockSurface(rgba);
    } else {
        // makeForDecode is meant for buffers that will be overwritten in full, so without a copy
        // they are zeroed here, which reads as transparent.
        img->rgba.assign(img->rgba.size(), 0);
    }
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<std::string> SdlPlatform::readText(const std::string& assetPath) {
    std::optional<std::string> bytes;
    // True with empty bytes is an answer too: the file was looked for ahead and is missing, so the
    // disk is not asked again. A path not read ahead, or already taken, goes on to the read below.
    if (ahead_.take(assetPath, bytes)) return bytes;
    return readWholeFile(assetRoot_ + "/" + assetPath);
}

bool SdlPlatform::assetExists(const std::string& assetPath) {
    std::error_code ec;
    // An error gives false instead of an exception, and a folder of that name does not count as an
    // asset.
    return std::filesystem::is_regular_file(assetRoot_ + "/" + assetPath, ec);
}

void SdlPlatform::playSound(const std::string& assetPath, bool loop) {
    noteNoAudio(true);
    std::string problem = mixer_.play(assetRoot_ + "/" + assetPath, loop);
    // play names a cause only the first time a file fails to load, so a sound asked for again and
    // again leaves one line.
    if (!problem.empty()) trace("sound: " + assetPath + " " + problem + "; playing nothing");
}

void SdlPlatform::stopAllSounds() {
    noteNoAudio(true);
    mixer_.stopAll();
}

void SdlPlatform::setVolume(double volume) {
    noteNoAudio(true);
    mixer_.setVolume(volume);
}

void SdlPlatform::trace(const std::string& line) {
    std::cerr << line << '\n';
    log_.append(line);
}

void SdlPlatform::traceFrom(const std::string& line, const std::string& where) {
    std::string logged = line;
    trace(logged.append("  [").append(where).append("]"));
}

bool SdlPlatform::openUrl(const std::string& url) {
    // Stays null until a test fails. The address is judged first and SDL is asked last, so a
    // refused address is not passed on and a missing launcher is not reported as a success.
    const char* failure = nullptr;
    if (!isSafeWebAddress(url))
        failure = kNotAWebAddress.data();
    else if (!browserLauncherFound())
        failure = "no browser: xdg-open is not on PATH";
    else if (SDL_OpenURL(url.c_str()) != 0)
        failure = SDL_GetError();
    if (!failure) return true;
    trace(linkNotOpenedLine(url, failure));
    return false;
}

std::string SdlPlatform::deviceLanguage() {
    // A language given in the options wins over the system's.
    if (!language_.empty()) return lower(language_);
    // SDL lists the preferred locales first to last, ended by an entry without a language, so the
    // first may be that end. Its texts are copied before the list is freed: "pt" with "BR" becomes
    // "pt-br".
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string code;
    if (locales[0].language) {
        code = locales[0].language;
        if (locales[0].country) code += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return lower(code);
}

void SdlPlatform::setIdleMode(bool keepAwake) {
    // create allows the screensaver by a hint, so it stays allowed until a first call with true;
    // after that the last call decides.
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace plat::sdl
