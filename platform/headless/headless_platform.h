#pragma once
// The headless runtime: a simulated clock, no window, no audio device. With recording on, every
// call the game makes is kept so tests and scripted runs can read what happened; a live run
// keeps nothing, so it can play for hours.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/file_storage.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"
#include "platform/trace_log.h"

namespace plat {

struct SoundEvent {
    enum Kind { Play, Loop, StopAll, Volume } kind = Play;
    std::string path;  // asset path for Play/Loop
    bool fileFound = false;
    double volume = 1;
    std::int64_t timeMicros = 0;
};

struct UrlEvent {
    std::string url;
    bool opened = false;
    std::int64_t timeMicros = 0;
};

class HeadlessPlatform : public Platform {
  public:
    // assetRoot holds assets/; dataDir is the user data folder (save and log).
    HeadlessPlatform(std::string assetRoot, std::string dataDir);

    // --- Platform
    std::int64_t nowMicros() override { return now_; }
    std::vector<InputEvent> pollInput() override;
    void present(const DisplayList& list) override;
    void setScaleMode(ScaleMode mode) override {
        if (recording) scaleModes.push_back(mode);
    }
    ImagePtr loadImage(const std::string& assetPath) override;
    std::shared_ptr<const std::string> readImageFile(const std::string& assetPath) override;
    ImagePtr decodeImage(const std::shared_ptr<const std::string>& bytes) override;
    bool decodesOnRead() const override { return decodeOnRead; }
    std::optional<std::string> readText(const std::string& assetPath) override;
    // Read ahead on threads of its own, unless the files are shared between games.
    void readAhead(const std::vector<std::string>& assetPaths) override;
    // Files read ahead that no fetch took.
    size_t filesReadAheadUntaken() { return ahead_.untaken(); }
    bool assetExists(const std::string& assetPath) override;
    void playSound(const std::string& assetPath, bool loop) override;
    void stopAllSounds() override;
    void setVolume(double volume) override;
    std::optional<std::string> readData(const std::string& name) override;
    bool writeData(const std::string& name, const std::string& contents) override;
    std::string moveDataAside(const std::string& name) override;
    void trace(const std::string& line) override;
    // Records the line alone; stderr and the log file also show where it was issued.
    void traceFrom(const std::string& line, const std::string& where) override;
    bool openUrl(const std::string& url) override;
    std::string deviceLanguage() override { return language; }
    void setIdleMode(bool keepAwake) override {
        if (recording) idleModes.push_back(keepAwake);
    }

    // --- Test seams
    void setTime(std::int64_t micros) { now_ = micros; }
    void queue(InputEvent e) { input_.push_back(e); }
    const std::string& assetRoot() const { return assetRoot_; }
    const FileStorage& storage() const { return storage_; }
    // Forgets the record: a scripted run's state line has reported its sounds, addresses and
    // traces, and no line reports the fetches and modes, so a long run's memory stays flat.
    // Nothing is forgotten with keepWholeRecord on, for a test that reads the whole run after.
    void forgetRecord();

    std::string language = "en";
    // Not empty: the browser fails to start, for this reason (no browser on the machine).
    std::string browserFailure;
    bool recording = false;  // keep the frames, sounds, addresses, traces and fetches below
    bool keepWholeRecord = false;
    bool traceToStderr = false;
    // Read and counted on the engine's save writer thread too.
    std::atomic<bool> failWrites = false;  // simulate a full disk
    bool keepFrames = false;               // keep every presented frame, not only the last
    // Off: read and decode every picture afresh and keep nothing beside the game (the start-up
    // benchmark, and the headless binary, whose memory is the game's own).
    bool shareDecodedImages = true;
    // On: a picture is decoded when its pixels are first read (a screenshot, a test that looks
    // at them), since nothing else here reads them. Off: decoded when first drawn, as a window
    // must, for the figures of what decoding costs.
    bool decodeOnRead = true;
    DisplayList lastFrame;
    std::vector<DisplayList> frames;
    std::vector<ScaleMode> scaleModes;
    std::vector<bool> idleModes;
    std::vector<SoundEvent> sounds;
    std::vector<UrlEvent> urls;
    std::vector<std::string> traces;
    std::vector<std::string> imagesLoaded;  // asset paths, in fetch order
    std::vector<std::string> textsRead;     // asset paths, in fetch order
    double volume = 1;
    std::atomic<int> writes = 0;

  private:
    std::string assetRoot_;
    FileStorage storage_;
    TraceLog log_;  // after storage_, which makes the folder
    std::int64_t now_ = 0;
    std::deque<InputEvent> input_;
    ReadAhead ahead_;  // last: its readers stop first
};

// The headless runtime recording from the start, as tests, benchmarks and fuzz targets drive it.
class RecordingPlatform : public HeadlessPlatform {
  public:
    RecordingPlatform(std::string assetRoot, std::string dataDir)
        : HeadlessPlatform(std::move(assetRoot), std::move(dataDir)) {
        recording = true;
    }
};

}  // namespace plat
