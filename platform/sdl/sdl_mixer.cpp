/*
 * Opens the audio device, on a helper thread if asked, and plays cached sounds on a set of
 * channels that grows on demand. The helper writes open_ and the error text, so the calls that use
 * the device join it first; opened_ is atomic and can be polled while it runs. Loaded sounds stay
 * in the cache until close, which halts the channels before it frees them.
 */
#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace plat::sdl {

namespace {
constexpr int kStartChannels = 32;
}

SdlMixer::~SdlMixer() {
    close();
}

void SdlMixer::openBeside() {
    if (opener_ || open_) return;
    // Lowered before the thread exists, so takeOpenFailure cannot mistake the initial true for the
    // end of this opening.
    opened_ = false;
    auto run = [](void* self) {
        auto* mixer = static_cast<SdlMixer*>(self);
        mixer->open(mixer->openError_);
        // Raised after open has returned, so whoever sees it true can join without waiting for the
        // device.
        mixer->opened_ = true;
        return 0;
    };
    opener_ = SDL_CreateThread(run, "audio-open", this);
    if (!opener_) {  // no thread: opened here, as before
        open(openError_);
        opened_ = true;
    }
}

void SdlMixer::waitOpened() {
    if (!opener_) return;
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

std::optional<std::string> SdlMixer::takeOpenFailure(bool wait) {
    if (wait) waitOpened();
    if (failureTaken_ || !opened_) return std::nullopt;
    waitOpened();  // ended: the join is at once
    // Set even when the device did open, so later calls stop at the test above.
    failureTaken_ = true;
    if (open_ || openError_.empty()) return std::nullopt;
    return openError_;
}

bool SdlMixer::isOpen() {
    waitOpened();
    return open_;
}

void SdlMixer::close() {
    waitOpened();
    if (!open_) return;
    open_ = false;
    // -1 means every channel. With all of them halted, no sound is playing from a chunk when it is
    // freed.
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_) {
        if (c) Mix_FreeChunk(c);
    }
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes what this call started, in reverse, so a later attempt begins from the same
        // state.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = Mix_AllocateChannels(kStartChannels);
    open_ = true;
    applyVolume();  // on the opening thread too, which must not wait for itself
    return true;
}

Mix_Chunk* SdlMixer::chunk(const std::string& path, std::string& problem) {
    auto it = chunks_.find(path);
    // A null entry counts as found: a file that failed is not loaded again, and problem stays
    // empty, so the cause is reported once.
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        std::error_code ec;
        problem = std::filesystem::is_regular_file(path, ec)
                      ? std::string("will not decode: ") + Mix_GetError()
                      : std::string("is missing");
    }
    chunks_[path] = c;
    return c;
}

std::string SdlMixer::play(const std::string& path, bool loop) {
    waitOpened();
    if (!open_) return "";
    std::string problem;
    Mix_Chunk* c = chunk(path, problem);
    if (!c) return problem;
    int loops = loop ? -1 : 0;
    // -1 asks for a free channel, and a negative result means the sound did not start. The
    // channels then double, say from 32 to 64, and the play is tried once more.
    if (Mix_PlayChannel(-1, c, loops) >= 0) return "";
    // Every channel is busy: add more rather than cut a sound short.
    channels_ = Mix_AllocateChannels(channels_ * 2);
    Mix_PlayChannel(-1, c, loops);
    return "";
}

void SdlMixer::stopAll() {
    waitOpened();
    if (open_) Mix_HaltChannel(-1);
}

void SdlMixer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    waitOpened();
    applyVolume();
}

void SdlMixer::applyVolume() {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. While the device is closed only
    // volume_ holds the value, and open applies it.
    if (open_) Mix_MasterVolume(int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace plat::sdl
