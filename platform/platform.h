#pragma once
// The runtime seam: everything the game needs of the machine. The engine and the game see only
// this interface; platform/sdl implements it for play, platform/test records it for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scale_mode.h"

namespace plat {

class Platform {
  public:
    virtual ~Platform() = default;

    // Monotonic clock in microseconds (simulated in tests).
    virtual std::int64_t nowMicros() = 0;

    // Input queued since the last call, oldest first, in stage coordinates.
    virtual std::vector<InputEvent> pollInput() = 0;

    // Show one frame.
    virtual void present(const DisplayList& list) = 0;

    // Stage scale mode; the last call wins.
    virtual void setScaleMode(ScaleMode mode) = 0;

    // Files under the asset root ("assets/graphics/1x/sprite-22-0.png"). Nothing when missing
    // or undecodable. Pictures are decoded with no second cache.
    virtual ImagePtr loadImage(const std::string& assetPath) = 0;
    // A picture file's bytes as stored, to be decoded when the picture is first drawn.
    virtual std::shared_ptr<const std::string> readImageFile(const std::string& assetPath) {
        auto bytes = readText(assetPath);
        return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
    }
    // Decodes a picture file's bytes; for bytes that will not decode, the 1 x 1 blank with the
    // cause in its fault. Safe on any thread.
    virtual ImagePtr decodeImage(const std::shared_ptr<const std::string>& bytes);
    // A picture of the size the file's header gives, its pixels decoded when first read; null
    // when the bytes are no PNG. Made here, by the platform, because a picture made by a
    // loaded game module's code would have a picture counter of its own.
    virtual ImagePtr undecodedImage(std::shared_ptr<const std::string> bytes);
    // True when decodeImage() reads no more than the header, the pixels coming when first read:
    // then decoding ahead of time on a worker gains nothing.
    virtual bool decodesOnRead() const { return false; }
    virtual std::optional<std::string> readText(const std::string& assetPath) = 0;
    // The asset files about to be asked for (by readImageFile or readText), in order: a platform
    // may read them ahead on threads of its own while the caller goes on. Nothing by default.
    virtual void readAhead(const std::vector<std::string>& assetPaths) { (void)assetPaths; }
    virtual bool assetExists(const std::string& assetPath) = 0;

    // Mixer. The same id may play many times at once; a missing file plays nothing.
    virtual void playSound(const std::string& assetPath, bool loop) = 0;
    virtual void stopAllSounds() = 0;
    virtual void setVolume(double volume) = 0;  // 0..1, every channel, now and later

    // Storage in the user data folder. Writes are atomic (the commit FileStorage describes:
    // temporary file, fsync, rename, fsync of the folder).
    virtual std::optional<std::string> readData(const std::string& name) = 0;
    // Runs on the engine's save writer thread while the frame thread goes on (Engine::saveNow
    // alone calls it on the frame thread, once no save is in flight), so it touches nothing the
    // frame uses but the storage; one call at a time.
    virtual bool writeData(const std::string& name, const std::string& contents) = 0;
    // Renames a bad file aside; returns the new name, empty on failure.
    virtual std::string moveDataAside(const std::string& name) = 0;

    // Trace log: stderr and a log file beside the save.
    virtual void trace(const std::string& line) = 0;
    // The same line with where in the code it was issued ("core/inv_b.cpp:42 core::InvB::init"),
    // which the log shows beside it.
    virtual void traceFrom(const std::string& line, const std::string& where) {
        (void)where;
        trace(line);
    }

    // Opens an absolute http or https address in the browser, never through a shell.
    // Returns false, opening nothing, for anything else and when the browser cannot be started;
    // a trace line then names the address and the reason (linkNotOpenedLine).
    virtual bool openUrl(const std::string& url) = 0;

    // UI language, lower case, possibly with a region ("pt-br"); "" when unknown.
    virtual std::string deviceLanguage() = 0;

    // Keep the screen awake while true.
    virtual void setIdleMode(bool keepAwake) = 0;
};

}  // namespace plat
