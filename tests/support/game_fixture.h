#pragma once
// Test fixtures that drive the engine as a player would, on the recording platform and its
// simulated clock, with a fresh data folder per test:
//   GameFixture   the real game (registry::startGame) from its first scene;
//   EngineFixture a bare engine (the game's attributes and default font, nothing registered)
//                 with scenes, scripts and asset texts the test supplies.
// Pointer helpers take effect at once: each press, release or move runs one frame, so the
// press is delivered in that frame's input phase before the helper returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

namespace testing_support {

// The recording platform with asset texts a test can lay over the real files.
class FixturePlatform : public plat::RecordingPlatform {
  public:
    using plat::RecordingPlatform::RecordingPlatform;
    std::optional<std::string> readText(const std::string& assetPath) override;
    std::shared_ptr<const std::string> readImageFile(const std::string& assetPath) override;
    bool assetExists(const std::string& assetPath) override;
    std::map<std::string, std::string> overlay;  // asset path -> contents
};

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The switch to another scene asked for since the scene was built: target and fades.
struct Requested {
    int target;
    double outSec, inSec;
};

// What both fixtures share: the platform, the engine, time, input and what to read back.
class FixtureBase : public ::testing::Test {
  protected:
    FixtureBase();
    ~FixtureBase() override;
    void TearDown() override;

    eng::Engine& engine() { return *engine_; }
    FixturePlatform& platform() { return *platform_; }
    const std::string& dataDir() const { return dataDir_.path(); }

    // --- Time
    void advanceFrames(int n = 1);
    // Runs frames until the frame time has reached the current frame's time + ms (the first
    // frame, at 0 ms, runs first when none has), so a task due within `ms` has run when it
    // returns: after a press in frame k, advanceMs(200) stops at frame k + 13, exactly 200 ms
    // on. Any ms > 0 runs at least one frame.
    void advanceMs(double ms);
    std::int64_t frameIndex() const { return engine_->frameIndex(); }
    double nowMs() const { return double(engine_->nowMicros()) / 1000.0; }

    // --- Scenes
    // Builds a scene at once, without fades, after setting the given game attributes.
    void goTo(int sceneId, const std::map<std::string, eng::Value>& seeded = {});
    void goTo(const std::string& sceneName, const std::map<std::string, eng::Value>& seeded = {});
    int sceneId() const;
    std::string sceneName() const;
    eng::Scene* scene() const { return engine_->switcher().scene(); }

    // --- Input (each runs one frame)
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    void click(double x, double y);  // press, then release
    // Press at the start, `steps` moves along the line, release at the end.
    void drag(double x0, double y0, double x1, double y1, int steps = 10);
    // Press (or click) at the hit-area centre of the n-th live actor (from 1) of a type;
    // false, and a test failure, when there is none.
    bool pressActor(const std::string& typeName, int n = 1);
    bool pressActor(int typeId, int n = 1);
    bool clickActor(const std::string& typeName, int n = 1);
    bool clickActor(int typeId, int n = 1);
    void key(int code, bool down);
    void queue(plat::InputEvent e) { platform_->queue(e); }

    // --- Reading back
    eng::Value attr(const std::string& name) const;
    eng::Value objMap(const std::string& key) const;
    std::vector<eng::Actor*> actors(const std::string& typeName) const;
    std::vector<eng::Actor*> actors(int typeId) const;
    eng::Actor* actor(const std::string& typeName, int n = 1) const;  // null when absent
    const plat::DisplayList& displayList() const { return engine_->displayList(); }
    // Items of the last frame drawn by a script, by its name ("QVedit", "ActorEvents_610").
    template <class T>
    std::vector<T> drawn(const std::string& script) const {
        std::vector<T> out;
        for (const auto& item : displayList().items)
            if (item.drawer.script == script)
                if (const T* t = std::get_if<T>(&item.what)) out.push_back(*t);
        return out;
    }
    // Ids of the sounds played or looped, in order (from the asset names sound-<id>.*).
    std::vector<int> soundsPlayed() const;
    const std::vector<plat::SoundEvent>& soundLog() const { return platform_->sounds; }
    std::vector<std::string> urls() const;
    const std::vector<std::string>& traces() const { return platform_->traces; }
    bool traced(const std::string& part) const;  // some trace line contains `part`

    // --- The player's hand and the house, as the game keeps them
    // The held items (inventariotollard), in this order; set before entering a room, as the bar
    // lays them out at its start.
    void hold(const std::vector<std::string>& keys);
    std::vector<std::string> held() const;
    // The selection (SELEZ): "z" nothing, "TEXT" a text shown, "POPUP" a pop-up open,
    // "<key>SEL" a held item.
    void select(const std::string& selez);
    std::string selez() const;
    void setObjMap(const std::string& key, eng::Value v);
    // Forgets the sounds played so far, so that soundsPlayed() holds only what comes next.
    void forgetSounds() { platform_->sounds.clear(); }
    std::optional<Requested> requested() const;

    // --- Injection, read when the engine starts (set them before SetUp or relaunch)
    std::string language = "en";
    std::uint64_t seed = 1;

    // Makes a fresh platform on the same data folder (only the save and the log carry over).
    void newPlatform();

    // Declared in this order so the engine goes before its platform and the folder last.
    TempDir dataDir_;
    std::unique_ptr<FixturePlatform> platform_;
    std::unique_ptr<eng::Engine> engine_;

  private:
    bool pressOn(const eng::Actor* a, bool click);
};

// The whole game, booted in SetUp.
class GameFixture : public FixtureBase {
  protected:
    void SetUp() override;
    // Ends the run and starts the game again on the same data folder, as a player relaunching.
    void relaunch();
};

// A bare engine with no scenes: register scripts in engine().scripts(), give scenes with
// addScene, then goTo. Resource data are the shipped ones unless setAssetText replaces them
// before loadResources.
class EngineFixture : public FixtureBase {
  protected:
    void SetUp() override;
    // Adds a scene to the table with its scene data as JSON (the format of assets/data/scenes).
    void addScene(int id, const std::string& name, const std::string& json = "{}");
    // Lays a text over an asset file ("assets/data/resources.json"), for the reads after it.
    void setAssetText(const std::string& assetPath, const std::string& text);
    void loadResources() { engine_->loadResourceData(); }
};

}  // namespace testing_support

using testing_support::EngineFixture;
using testing_support::GameFixture;
