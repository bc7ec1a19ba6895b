#pragma once
// Sound through SDL_mixer: one-shot and looping plays on as many channels as are needed, stop
// all, one master volume. The decoded sounds belong to this object (never to game code, which
// may be unloaded), loaded once per file.
#include <atomic>
#include <map>
#include <optional>
#include <string>

struct Mix_Chunk;
struct SDL_Thread;

namespace plat::sdl {

class SdlMixer {
  public:
    SdlMixer() = default;
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Opens the audio device; false (and no sound from then on) when there is none.
    bool open(std::string& error);
    // Opens it on a thread of its own, so that a device slow to answer does not hold up the
    // start; every call below that needs the device waits for it, so no sound is lost.
    void openBeside();
    // Why the device could not be opened, once, as soon as the opening has ended (waiting for
    // it when `wait`); nothing before, after the first answer, or when it opened.
    std::optional<std::string> takeOpenFailure(bool wait);
    bool isOpen();
    // Stops every sound, frees them and closes the device.
    void close();

    // Plays a file once or looped; a missing or undecodable file plays nothing. Returns why the
    // first time a file fails to load ("is missing", "will not decode: ..."), "" otherwise.
    std::string play(const std::string& path, bool loop);
    void stopAll();
    // 0..1 over every channel, playing now or started later.
    void setVolume(double volume);
    int channels() const { return channels_; }

  private:
    Mix_Chunk* chunk(const std::string& path, std::string& problem);
    void waitOpened();
    void applyVolume();

    // An SDL thread, whose own state SDL frees when it ends.
    SDL_Thread* opener_ = nullptr;
    std::atomic<bool> opened_{true};  // the opening has ended (no thread under way)
    std::string openError_;
    bool failureTaken_ = false;
    bool open_ = false;
    double volume_ = 1;
    int channels_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for a file that could not be loaded
};

}  // namespace plat::sdl
