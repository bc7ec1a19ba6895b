#pragma once
// The runtime for play: an 800x480 window, the mouse or first touch as the pointer, the
// keyboard's arrow, X, Z, Enter and Esc keys, SDL_mixer sound, the user data folder, the
// browser and the desktop's locale and screensaver.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_storage.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/trace_log.h"

struct SDL_Window;
union SDL_Event;

namespace plat::sdl {

struct SdlOptions {
    std::string assetRoot;  // holds assets/
    std::string dataDir;    // save and log; "" for the user data folder
    std::string language;   // overrides the desktop's language when not ""
    // Window rows under the stage for the host's own controls (swingmere-host). Pointer events
    // there are reported in stage units below the stage (y from 480), and present() draws them.
    int stripHeight = 0;
};

class SdlPlatform : public Platform {
  public:
    // Opens the window, and the audio device beside the start-up's work (no audio device means
    // silence, not failure). Null, with `error` set, when there is no display to open a window on.
    static std::unique_ptr<SdlPlatform> create(const SdlOptions& options, std::string& error);
    ~SdlPlatform() override;

    std::int64_t nowMicros() override;
    std::vector<InputEvent> pollInput() override;
    void present(const DisplayList& list) override;
    void setScaleMode(ScaleMode mode) override;
    ImagePtr loadImage(const std::string& assetPath) override;
    std::optional<std::string> readText(const std::string& assetPath) override;
    void readAhead(const std::vector<std::string>& assetPaths) override {
        ahead_.start(assetRoot_, assetPaths);
    }
    bool assetExists(const std::string& assetPath) override;
    void playSound(const std::string& assetPath, bool loop) override;
    void stopAllSounds() override;
    void setVolume(double volume) override;
    std::optional<std::string> readData(const std::string& name) override {
        return storage_.read(name);
    }
    bool writeData(const std::string& name, const std::string& contents) override {
        return storage_.write(name, contents);
    }
    std::string moveDataAside(const std::string& name) override { return storage_.moveAside(name); }
    void trace(const std::string& line) override;
    void traceFrom(const std::string& line, const std::string& where) override;
    bool openUrl(const std::string& url) override;
    std::string deviceLanguage() override;
    void setIdleMode(bool keepAwake) override;

    // Moves the window system's events into the input queue; the loop calls it every wake so
    // a close is seen even when no frame is due.
    void pumpEvents();
    // True once the window has been closed.
    bool quitRequested() const { return quit_; }
    // Frames drawn in the window so far (a frame it shows already is not drawn again).
    long framesDrawn() const { return drawn_; }

  private:
    SdlPlatform(const SdlOptions& options, SDL_Window* window, struct SDL_Renderer* renderer);
    void handle(const SDL_Event& e);
    void pointerDown(double wx, double wy);
    void pointerUp(double wx, double wy);
    void pointerMove(double wx, double wy);
    void setActive(bool active);
    void push(InputKind kind, double x = 0, double y = 0, int key = 0);
    // Logs, once, that the audio device could not be opened, waiting for its opening if `wait`.
    void noteNoAudio(bool wait);
    // The mapping of the stage in the window, above the strip.
    StageMapping mapping() const;

    std::string assetRoot_;
    std::string language_;
    int strip_;
    FileStorage storage_;
    TraceLog log_;  // after storage_, which makes the folder
    SDL_Window* window_;
    struct SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlMixer mixer_;
    ScaleMode mode_ = ScaleMode::NoScaleTopLeft;
    // The frame the window shows, and at what output size: the same frame is not drawn again
    // until the window needs it (uncovered, resized, restored, another scale mode).
    DisplayList shown_;
    int shownW_ = -1, shownH_ = -1;
    bool redraw_ = true;
    long drawn_ = 0;
    std::deque<InputEvent> queue_;
    bool quit_ = false;
    bool active_ = true;
    bool pressDelivered_ = false;  // the held press reached the game
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;  // the touch that acts as the pointer
    ReadAhead ahead_;                     // last: its readers stop first
};

}  // namespace plat::sdl
