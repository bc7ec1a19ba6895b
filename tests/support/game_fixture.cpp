/*
 * Drives the engine one frame at a time on a recording platform. Input is queued on the platform,
 * advanceFrames sets the clock, runs the frame, waits for saves and presents the display list, and
 * the reading helpers then look at the engine's state or the platform's logs. The base constructor
 * makes just the platform; the engine comes from SetUp, so the helpers for time, input and scenes
 * need SetUp to have run. Wherever the pair is replaced or torn down, the engine goes before the
 * platform it was started on.
 */
#include "tests/support/game_fixture.h"

#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/frame_clock.h"
#include "registry/my_assets.h"

namespace testing_support {

namespace fs = std::filesystem;

std::optional<std::string> FixturePlatform::readText(const std::string& assetPath) {
    auto it = overlay.find(assetPath);
    if (it != overlay.end()) {
        // The base readText isn't reached for an overlaid path, so the read is logged here.
        textsRead.push_back(assetPath);
        return it->second;
    }
    return plat::RecordingPlatform::readText(assetPath);
}

std::shared_ptr<const std::string> FixturePlatform::readImageFile(const std::string& assetPath) {
    auto it = overlay.find(assetPath);
    // The image gets its own copy of the text, so a later change to the overlay doesn't reach
    // images already handed out.
    if (it != overlay.end()) return std::make_shared<const std::string>(it->second);
    return plat::RecordingPlatform::readImageFile(assetPath);
}

// An overlay can add a path or replace its contents but can't hide a real file; an empty text
// still counts as existing.
bool FixturePlatform::assetExists(const std::string& assetPath) {
    return overlay.count(assetPath) != 0 || plat::RecordingPlatform::assetExists(assetPath);
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "swingmere-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, hence the writable buffer. On failure
    // path_ stays empty, which the destructor takes as nothing to remove.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
    if (path_.empty()) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// ---------------------------------------------------------------- FixtureBase

FixtureBase::FixtureBase() {
    newPlatform();
}

FixtureBase::~FixtureBase() {
    engine_.reset();
    platform_.reset();
}

void FixtureBase::TearDown() {
    engine_.reset();
    platform_.reset();
}

// The new platform starts with an empty overlay and engine_ stays null until the caller starts
// one, so texts laid over assets must be set again.
void FixtureBase::newPlatform() {
    engine_.reset();
    platform_ = std::make_unique<FixturePlatform>(SWINGMERE_ASSET_ROOT, dataDir_.path());
    platform_->language = language;
}

// Each round first sets the clock to the frame about to run, frameIndex() + 1. An n of 0 or less
// runs nothing.
void FixtureBase::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The engine counts its frames; the platform's clock shows the same time within one.
        platform_->setTime(plat::frameTimeMicros(engine_->frameIndex() + 1));
        engine_->frame();
        // Saves are written on the writer thread; tests read the slot and its writes as the
        // frame left them.
        engine_->waitForSaves();
        platform_->present(engine_->displayList());
    }
}

void FixtureBase::advanceMs(double ms) {
    // Whole microseconds, the engine's unit: 200 ms adds 200000 to the current frame's time. With
    // ms = 0 the target is already met, so nothing runs once a first frame has.
    std::int64_t target = engine_->nowMicros() + std::int64_t(std::llround(ms * 1000));
    if (engine_->frameIndex() < 0) advanceFrames(1);
    while (engine_->nowMicros() < target) advanceFrames(1);
}

void FixtureBase::goTo(int id, const std::map<std::string, eng::Value>& seeded) {
    // Attributes are set before the scene is entered, so that building it already sees them.
    for (const auto& [name, value] : seeded) engine_->attributes().set(name, value);
    ASSERT_TRUE(engine_->switcher().enterScene(id))
        << "scene " << id << " is not in the scene table";
}

void FixtureBase::goTo(const std::string& name, const std::map<std::string, eng::Value>& seeded) {
    auto id = engine_->sceneId(name);
    // The assertion also guards the dereference of id below. It leaves only this function: the
    // calling test goes on unless it checks HasFatalFailure().
    ASSERT_TRUE(id.has_value()) << "no scene named " << name;
    goTo(*id, seeded);
}

int FixtureBase::sceneId() const {
    return engine_->switcher().scene() ? engine_->switcher().scene()->id() : -1;
}

std::string FixtureBase::sceneName() const {
    return engine_->switcher().scene() ? engine_->switcher().scene()->name() : "";
}

void FixtureBase::press(double x, double y) {
    queue({plat::InputKind::PointerDown, x, y, 0});
    advanceFrames(1);
}

void FixtureBase::release(double x, double y) {
    queue({plat::InputKind::PointerUp, x, y, 0});
    advanceFrames(1);
}

void FixtureBase::move(double x, double y) {
    queue({plat::InputKind::PointerMove, x, y, 0});
    advanceFrames(1);
}

void FixtureBase::click(double x, double y) {
    press(x, y);
    release(x, y);
}

// The moves start one step in and finish on the end point: from 0 to 100 in 10 steps they go to
// 10, 20 and so on to 100, 12 frames with press and release. With steps = 0 there is just the
// press and the release.
void FixtureBase::drag(double x0, double y0, double x1, double y1, int steps) {
    press(x0, y0);
    for (int i = 1; i <= steps; ++i) move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    release(x1, y1);
}

bool FixtureBase::pressOn(const eng::Actor* a, bool clickIt) {
    if (!a) return false;
    // The centre is read once, before any frame runs: a click releases where it pressed even if
    // the actor moves, and the actor isn't touched again after a press that may have removed it.
    auto [x, y] = a->hitCenter();
    if (clickIt) {
        click(x, y);
    } else {
        press(x, y);
    }
    return true;
}

bool FixtureBase::pressActor(const std::string& typeName, int n) {
    auto all = actors(typeName);
    // The n < 1 test must stay: n = 0 would pass the size check and then index with size_t(-1).
    // With three live actors, n = 3 picks all[2].
    if (n < 1 || size_t(n) > all.size()) {
        ADD_FAILURE() << "no live actor " << typeName << " number " << n << " (" << all.size()
                      << " live)";
        return false;
    }
    // True means that the press was delivered, not that the actor reacted to it.
    return pressOn(all[size_t(n - 1)], false);
}

bool FixtureBase::pressActor(int typeId, int n) {
    auto all = actors(typeId);
    if (n < 1 || size_t(n) > all.size()) {
        ADD_FAILURE() << "no live actor of type " << typeId << " number " << n << " (" << all.size()
                      << " live)";
        return false;
    }
    return pressOn(all[size_t(n - 1)], false);
}

bool FixtureBase::clickActor(const std::string& typeName, int n) {
    auto all = actors(typeName);
    if (n < 1 || size_t(n) > all.size()) {
        ADD_FAILURE() << "no live actor " << typeName << " number " << n << " (" << all.size()
                      << " live)";
        return false;
    }
    return pressOn(all[size_t(n - 1)], true);
}

bool FixtureBase::clickActor(int typeId, int n) {
    auto all = actors(typeId);
    if (n < 1 || size_t(n) > all.size()) {
        ADD_FAILURE() << "no live actor of type " << typeId << " number " << n << " (" << all.size()
                      << " live)";
        return false;
    }
    return pressOn(all[size_t(n - 1)], true);
}

void FixtureBase::key(int code, bool down) {
    queue({down ? plat::InputKind::KeyDown : plat::InputKind::KeyUp, 0, 0, code});
    advanceFrames(1);
}

eng::Value FixtureBase::attr(const std::string& name) const {
    return engine_->attributes().get(name);
}

eng::Value FixtureBase::objMap(const std::string& key) const {
    eng::MapPtr m = engine_->attributes().get("objMap").map();
    // An objMap attribute that holds no map reads as an empty Value.
    return m ? m->get(key) : eng::Value();
}

void FixtureBase::hold(const std::vector<std::string>& keys) {
    eng::Value& list = engine_->game("inventariotollard");
    // `list` refers to the engine's own slot, so this assignment stores the new list in the game.
    if (!list.isList()) list = eng::Value::newList();
    // Refilled in place: whoever holds the list keeps seeing the same one.
    list.list()->clear();
    for (const auto& k : keys) list.list()->push_back(eng::Value(k));
}

std::vector<std::string> FixtureBase::held() const {
    std::vector<std::string> out;
    if (eng::ListPtr l = attr("inventariotollard").list())
        for (const auto& v : *l) out.push_back(v.text());
    return out;
}

void FixtureBase::select(const std::string& selez) {
    engine_->attributes().set("SELEZ", selez);
}

std::string FixtureBase::selez() const {
    return attr("SELEZ").text();
}

// Needs objMap to hold a map already: the entry is written into that map, and the attribute itself
// isn't replaced.
void FixtureBase::setObjMap(const std::string& key, eng::Value v) {
    engine_->attributes().get("objMap").map()->set(key, std::move(v));
}

std::optional<Requested> FixtureBase::requested() const {
    const eng::SwitchUnderWay& s = engine_->switcher().state();
    if (!s.active) return std::nullopt;
    return Requested{s.targetId, s.outSec, s.inSec};
}

namespace {
// Dropping dead references makes positions count live actors only: if the second of three is gone,
// number 2 is the third. The raw pointers don't notice a later removal, so fetch them again after
// running frames.
std::vector<eng::Actor*> livePointers(const std::vector<eng::ActorRef>& refs) {
    std::vector<eng::Actor*> out;
    for (const auto& r : refs) {
        if (eng::Actor* a = r.get()) out.push_back(a);
    }
    return out;
}
}  // namespace

std::vector<eng::Actor*> FixtureBase::actors(const std::string& typeName) const {
    return engine_->switcher().scene()
               ? livePointers(engine_->switcher().scene()->actorsOfType(typeName))
               : std::vector<eng::Actor*>{};
}

std::vector<eng::Actor*> FixtureBase::actors(int typeId) const {
    return engine_->switcher().scene()
               ? livePointers(engine_->switcher().scene()->actorsOfType(typeId))
               : std::vector<eng::Actor*>{};
}

// Absence is a quiet null here, unlike in pressActor, so a test can check that an actor is gone.
eng::Actor* FixtureBase::actor(const std::string& typeName, int n) const {
    auto all = actors(typeName);
    return n >= 1 && size_t(n) <= all.size() ? all[size_t(n - 1)] : nullptr;
}

std::vector<int> FixtureBase::soundsPlayed() const {
    std::vector<int> ids;
    for (const plat::SoundEvent& e : platform_->sounds) {
        if (e.kind != plat::SoundEvent::Play && e.kind != plat::SoundEvent::Loop) continue;
        std::string file = fs::path(e.path).filename().string();
        if (!file.starts_with("sound-")) continue;
        int id = 0;
        // Parsing starts after the six characters of "sound-" and stops at the first non-digit:
        // "sound-12.mp3" gives 12, while "sound-.mp3" has no number and is skipped.
        auto [end, ec] = std::from_chars(file.data() + 6, file.data() + file.size(), id);
        if (ec == std::errc() && end != file.data() + 6) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> FixtureBase::urls() const {
    std::vector<std::string> out;
    for (const auto& u : platform_->urls) out.push_back(u.url);
    return out;
}

bool FixtureBase::traced(const std::string& part) const {
    for (const auto& line : platform_->traces) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// ---------------------------------------------------------------- GameFixture

void GameFixture::SetUp() {
    // The constructor copied the default language; this second copy picks up a value set since
    // then.
    platform_->language = language;
    engine_ = registry::startGame(*platform_);
    ASSERT_TRUE(engine_) << "the game did not start";
    engine_->seed(seed);
}

void GameFixture::relaunch() {
    // This destroys the old engine, so references taken from engine() before the relaunch no
    // longer hold.
    newPlatform();
    engine_ = registry::startGame(*platform_);
    ASSERT_TRUE(engine_) << "the game did not start again";
    engine_->seed(seed);
}

// ---------------------------------------------------------------- EngineFixture

void EngineFixture::SetUp() {
    platform_->language = language;
    engine_ = registry::makeEngine(*platform_);
    engine_->seed(seed);
}

void EngineFixture::addScene(int id, const std::string& name, const std::string& json) {
    engine_->addScene(id, name);
    engine_->switcher().setSceneData(id, json);
}

void EngineFixture::setAssetText(const std::string& assetPath, const std::string& text) {
    // Lasts until newPlatform; a second text for the same path replaces the first.
    platform_->overlay[assetPath] = text;
}

}  // namespace testing_support
