#include "engine/engine.h"

#include <algorithm>
#include <system_error>

#include "engine/graphics.h"
#include "engine/text_assets.h"
#include "platform/file_storage.h"
#include "platform/frame_clock.h"
#include "platform/picture_limits.h"

namespace eng {

Engine::Engine(plat::Platform& platform, AttributeSchema schema, int defaultFont)
    : platform_(platform),
      tracer_(platform),
      saves_([&platform](const std::string& name, const std::string& contents) {
          return platform.writeData(name, contents);
      }),
      attributes_(std::move(schema)),
      fonts_(resourceMap_, tracer_, defaultFont),
      input_(platform, switcher_, tracer_),
      switcher_(*this, platform, resourceMap_, resourceData_, tracer_),
      rng_(std::random_device{}()) {
    loadingShownMicros_ = platform.nowMicros();
    resourceMap_.setDecoder([&platform](const std::shared_ptr<const std::string>& file) {
        return platform.decodeImage(file);
    });
    resourceMap_.setTrace([this](const std::string& line, CodePlace where) { trace(line, where); });
}

Engine::~Engine() {
    switcher_.endScene();
    // Quitting, the host's reload and the module's unload all end here: the last save is
    // written before the engine (and the code of its writer thread) goes.
    waitForSaves();
}

// ---------------------------------------------------------------- save slot

bool Engine::saveNow() {
    waitForSaves();  // an older save in flight must not land over this one
    return attributes_.saveNow(platform_, [this](const std::string& line) { trace(line); });
}

bool Engine::load() {
    waitForSaves();  // the newest save is the one to load
    return attributes_.load(platform_, [this](const std::string& line) { trace(line); });
}

void Engine::save() {
    if (auto text = attributes_.slotText([this](const std::string& l) { trace(l); }))
        saves_.submit(GameAttributes::kSlotFile, std::move(*text));
}

void Engine::waitForSaves() {
    saves_.wait();
    traceFailedSaves();
}

void Engine::traceFailedSaves() {
    // The slot is the only file saved this way.
    for (size_t n = saves_.takeFailures().size(); n > 0; --n) trace(GameAttributes::kSaveFailed);
}

// ---------------------------------------------------------------- resources

void Engine::loadResourceData() {
    beginResourceData();
    finishResourceData();
}

void Engine::beginResourceData() {
    auto text = platform_.readText("assets/data/resources.json");
    if (!text) {
        tracer_.reportDataError("resources: assets/data/resources.json is missing",
                                "assets/data/resources.json is missing");
        return;
    }
    // The parse touches nothing but the text it owns.
    auto parse = [text = std::make_shared<const std::string>(std::move(*text))] {
        ParsedResources parsed;
        parsed.data = ResourceData::parse(*text, parsed.errors);
        return parsed;
    };
    try {
        resourceParse_ = std::async(std::launch::async, parse);
    } catch (const std::system_error&) {
        resourceParse_ = std::async(std::launch::deferred, parse);  // no thread: parsed when taken
    }
}

void Engine::finishResourceData() {
    if (!resourceParse_.valid()) return;
    ParsedResources parsed = resourceParse_.get();
    resourceData_ = std::move(parsed.data);
    for (const auto& e : parsed.errors) tracer_.reportDataError(e);
}

void Engine::reportProgress(int percent) {
    bool moved = progress_.empty() || progress_.back() != percent;
    progress_.push_back(percent);
    if (!moved || switcher_.scene() || !loadingScreen) return;
    // Loading runs before the first frame. The bar is shown as it moves, but only once 50 ms
    // have passed since the engine was made or the bar was last shown: each present waits for
    // the display, and at a percent a step it would cost more than the loading it shows. The
    // last value is shown before the first scene is built, so a quick start shows it once.
    constexpr std::int64_t kEveryMicros = 50'000;
    const std::int64_t now = platform_.nowMicros();
    if (now - loadingShownMicros_ < kEveryMicros) {
        loadingBehind_ = true;
        return;
    }
    presentLoading();
}

void Engine::presentLoadingBehind() {
    if (loadingBehind_ && loadingScreen) presentLoading();
}

void Engine::beforeFirstScene() {
    presentLoadingBehind();
}

std::unique_ptr<Scene> Engine::makeScene(SceneData data) {
    return std::make_unique<Scene>(*this, std::move(data));
}

void Engine::presentLoading() {
    // A press on the loading screen is answered whenever it is shown.
    input_.deliver();
    drawFrame();
    platform_.present(display_);
    loadingShownMicros_ = platform_.nowMicros();
    loadingBehind_ = false;
}

plat::ImagePtr Engine::loadPicture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    plat::ImagePtr img;
    bool read = false;
    if (plat::isPlainFileName(name)) {
        // Read now, decoded at its first draw: a scene that loads its pictures as it builds
        // does not pay for decoding them in the frame that builds it. A file that is no PNG
        // goes to the platform's own reader; a PNG refused for its header is the blank, with
        // its cause, and never reaches a reader that would allocate what the header claims.
        const std::string path = "assets/data/" + name;
        if (auto file = platform_.readImageFile(path)) {
            read = true;
            img = platform_.undecodedImage(file);
            if (!img)
                img = plat::hasPngSignature(*file) ? platform_.decodeImage(file)
                                                   : platform_.loadImage(path);
        }
    }
    if (!img) {
        trace("picture \"" + name + (read ? "\" will not decode as a picture" : "\" is missing") +
              "; drawing nothing in its place");
        auto blank = plat::Image::make(1, 1);
        img = blank;
    }
    tracePictureFault(name, *img);
    return pictures_[name] = img;
}

void Engine::tracePictureFault(const std::string& name, const plat::Image& img) {
    if (img.fault.empty() || !picturesTraced_.insert(name).second) return;
    trace("picture \"" + name + "\" will not decode: " + img.fault +
          "; drawing nothing in its place");
}

std::string Engine::readText(const std::string& name) {
    if (!plat::isPlainFileName(name)) {
        trace("text: \"" + name + "\" is not a plain file name; read as empty text");
        return "";
    }
    auto text = platform_.readText("assets/data/" + name);
    return text ? normaliseLineEnds(*text) : std::string();
}

// ---------------------------------------------------------------- sound

void Engine::playSound(int id) {
    const SoundInfo* s = resourceData_.sound(id);
    platform_.playSound(s ? s->path() : SoundInfo{id, false}.path(), false);
}

void Engine::loopSound(int id) {
    const SoundInfo* s = resourceData_.sound(id);
    platform_.playSound(s ? s->path() : SoundInfo{id, false}.path(), true);
}

void Engine::stopAllSounds() {
    platform_.stopAllSounds();
}

void Engine::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    platform_.setVolume(volume_);
}

// ---------------------------------------------------------------- controls and scene table

void Engine::defineControl(const std::string& name, std::vector<int> codes) {
    controls_.push_back({name, std::move(codes), false});
}

void Engine::addScene(int id, const std::string& name) {
    sceneTable_.emplace_back(id, name);
}

std::optional<std::string> Engine::sceneName(int id) const {
    for (const auto& [i, n] : sceneTable_)
        if (i == id) return n;
    return std::nullopt;
}

std::optional<int> Engine::sceneId(const std::string& name) const {
    for (const auto& [i, n] : sceneTable_)
        if (n == name) return i;
    return std::nullopt;
}

// ---------------------------------------------------------------- frames

void Engine::frame() {
    ++frame_;
    now_ = plat::frameTimeMicros(frame_);

    traceFailedSaves();
    // A picture read last frame whose file then failed to decode.
    if (const std::uint64_t faults = plat::Image::faultsFoundOnRead(); faults != faultsSeen_) {
        faultsSeen_ = faults;
        for (const auto& [name, img] : pictures_) tracePictureFault(name, *img);
        resourceMap_.traceFaultsFoundOnRead();
    }

    // 0. A switch whose fade-out has ended completes; one whose fade-in has ended is over.
    switcher_.completeSwitch();
    switcher_.endFadeIn();

    // 1. Input, each event delivered completely before the next.
    input_.beginFrame();
    input_.deliver();

    // The running scene is asked for afresh at every step: a handler may replace it.
    if (Scene* s = switcher_.scene()) s->tasks().run(now_);       // 2. tasks
    if (Scene* s = switcher_.scene()) s->listeners().runFrame();  // 3. per-frame listeners
    if (Scene* s = switcher_.scene())
        s->advanceMotion(now_, 1.0 / plat::kFramesPerSecond);  // 4. motion
    drawFrame();
    if (Scene* s = switcher_.scene()) s->endOfFrame();
}

void Engine::drawFrame() {
    display_.clear();
    Scene* scene = switcher_.scene();
    if (!scene) {
        if (loadingScreen) loadingScreen(display_);
        return;
    }
    display_.background = scene->data().background;
    Graphics g(*this, display_);
    g.resetForFrame();
    scene->drawing().draw(g);
    // The transition overlay above everything.
    switcher_.drawFade(display_);
}

// ---------------------------------------------------------------- randomness

int Engine::randomInt(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(rng_);
}

double Engine::randomReal(double a, double b) {
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<double>(a, b)(rng_);
}

}  // namespace eng
