#pragma once
// The runtime as the game module sees it: the stage, the mixer and the clock of the host's own
// runtime, with the pointer filtered by the host (presses on the host's controls and overlays
// never reach the game). The host draws the frames, so present() shows nothing by itself.
#include <deque>

#include "platform/platform.h"

namespace wrapper {

class GameStage : public plat::Platform {
  public:
    explicit GameStage(plat::Platform& runtime) : runtime_(runtime) {}

    // Queues an event for the game's next frame.
    void deliver(const plat::InputEvent& e) { input_.push_back(e); }
    // Ends what the copy left running in the shared mixer before it is unloaded: its sounds
    // stop, and a volume it changed goes back to the start value the next copy expects.
    void sweep();

    std::int64_t nowMicros() override { return runtime_.nowMicros(); }
    std::vector<plat::InputEvent> pollInput() override;
    void present(const plat::DisplayList&) override {}
    void setScaleMode(plat::ScaleMode mode) override { runtime_.setScaleMode(mode); }
    plat::ImagePtr loadImage(const std::string& assetPath) override {
        return runtime_.loadImage(assetPath);
    }
    std::shared_ptr<const std::string> readImageFile(const std::string& assetPath) override {
        return runtime_.readImageFile(assetPath);
    }
    plat::ImagePtr decodeImage(const std::shared_ptr<const std::string>& bytes) override {
        return runtime_.decodeImage(bytes);
    }
    bool decodesOnRead() const override { return runtime_.decodesOnRead(); }
    std::optional<std::string> readText(const std::string& assetPath) override {
        return runtime_.readText(assetPath);
    }
    void readAhead(const std::vector<std::string>& assetPaths) override {
        runtime_.readAhead(assetPaths);
    }
    bool assetExists(const std::string& assetPath) override {
        return runtime_.assetExists(assetPath);
    }
    void playSound(const std::string& assetPath, bool loop) override {
        runtime_.playSound(assetPath, loop);
    }
    void stopAllSounds() override { runtime_.stopAllSounds(); }
    void setVolume(double volume) override;
    std::optional<std::string> readData(const std::string& name) override {
        return runtime_.readData(name);
    }
    bool writeData(const std::string& name, const std::string& contents) override {
        return runtime_.writeData(name, contents);
    }
    std::string moveDataAside(const std::string& name) override {
        return runtime_.moveDataAside(name);
    }
    void trace(const std::string& line) override { runtime_.trace(line); }
    void traceFrom(const std::string& line, const std::string& where) override {
        runtime_.traceFrom(line, where);
    }
    bool openUrl(const std::string& url) override { return runtime_.openUrl(url); }
    std::string deviceLanguage() override { return runtime_.deviceLanguage(); }
    void setIdleMode(bool keepAwake) override { runtime_.setIdleMode(keepAwake); }

  private:
    plat::Platform& runtime_;
    std::deque<plat::InputEvent> input_;
    bool volumeChanged_ = false;
};

}  // namespace wrapper
