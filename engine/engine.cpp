#include "engine/engine.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/text_assets.h"
#include "platform/file_storage.h"
#include "platform/frame_clock.h"

namespace eng {

Engine::Engine(plat::Platform& platform, AttributeSchema schema, int defaultFont)
    : platform_(platform),
      saves_([&platform](const std::string& name, const std::string& contents) {
          return platform.writeData(name, contents);
      }),
      attributes_(std::move(schema)),
      rng_(std::random_device{}()),
      defaultFontId_(defaultFont) {
    resourceMap_.setDecoder([&platform](const std::shared_ptr<const std::string>& file) {
        return platform.decodeImage(file);
    });
}

Engine::~Engine() {
    scene_.reset();
    // Quitting, the host's reload and the module's unload all end here: the last save is
    // written before the engine (and the code of its writer thread) goes.
    waitForSaves();
}

// ---------------------------------------------------------------- save slot

void Engine::saveSlot() {
    ++savesRequested_;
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

// ---------------------------------------------------------------- trace and errors

std::string codePlace(const CodePlace& where) {
    // The file from its folder on ("core/inv_b.cpp"), the line, and the function's qualified
    // name without its return type and parameters.
    std::string_view file = where.file;
    size_t last = file.rfind('/');
    if (last != std::string_view::npos && last > 0) {
        size_t folder = file.rfind('/', last - 1);
        if (folder != std::string_view::npos) file.remove_prefix(folder + 1);
    }
    std::string_view fn = where.function;
    fn = fn.substr(0, fn.find('('));
    if (size_t space = fn.rfind(' '); space != std::string_view::npos) fn.remove_prefix(space + 1);
    std::string out(file);
    out.append(":").append(std::to_string(where.line)).append(" ").append(fn);
    return out;
}

void Engine::trace(const std::string& line, CodePlace where) {
    if (!releaseMode) platform_.traceFrom(line, codePlace(where));
}

void Engine::guarded(const Script* s, const char* callback, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        trace(std::string("uncaught error in ") + (s ? s->name() : "engine") + " (" + callback +
              "): " + e.what());
    } catch (...) {
        trace(std::string("uncaught error in ") + (s ? s->name() : "engine") + " (" + callback +
              ")");
    }
}

void Engine::reportDataError(const std::string& line) {
    trace(line);
    dataErrors_.push_back(line);
}

void Engine::reportMissingGlyph(int fontId, char32_t cp) {
    if (missingGlyphs_.insert({fontId, cp}).second)
        trace("font " + std::to_string(fontId) + " has no glyph for U+" +
              std::to_string(unsigned(cp)));
}

// ---------------------------------------------------------------- save slot

bool Engine::save() {
    return attributes_.save(platform_, [this](const std::string& line) { trace(line); });
}

bool Engine::load() {
    waitForSaves();  // the newest save is the one to load
    return attributes_.load(platform_, [this](const std::string& line) { trace(line); });
}

// ---------------------------------------------------------------- resources

void Engine::loadResourceData() {
    auto text = platform_.readText("assets/data/resources.json");
    if (!text) {
        trace("resources: assets/data/resources.json is missing");
        dataErrors_.push_back("assets/data/resources.json is missing");
        return;
    }
    std::vector<std::string> errors;
    resourceData_ = ResourceData::parse(*text, errors);
    for (const auto& e : errors) {
        trace(e);
        dataErrors_.push_back(e);
    }
}

void Engine::reportProgress(int percent) {
    bool moved = progress_.empty() || progress_.back() != percent;
    progress_.push_back(percent);
    if (!moved || scene_ || !loadingScreen) return;
    // Loading runs before the first frame. The bar is shown as it moves, but at most every
    // 50 ms: each present waits for the display, and at a percent a step it would cost more
    // than the loading it shows. The last value is shown before the first scene is built.
    constexpr std::int64_t kEveryMicros = 50'000;
    const std::int64_t now = platform_.nowMicros();
    if (loadingShownMicros_ && now - *loadingShownMicros_ < kEveryMicros) {
        loadingBehind_ = true;
        return;
    }
    presentLoading();
}

void Engine::presentLoading() {
    // A press on the loading screen is answered whenever it is shown.
    deliverInput();
    drawFrame();
    platform_.present(display_);
    loadingShownMicros_ = platform_.nowMicros();
    loadingBehind_ = false;
}

const BitmapFont* Engine::font(int id) {
    if (id == -1) {
        // The font the game names as its default (none: no font).
        if (!defaultFont_) {
            if (defaultFontId_ == -1) return nullptr;
            const BitmapFont* f = font(defaultFontId_);
            if (!f) return nullptr;
            defaultFont_ = std::make_unique<BitmapFont>(*f);
        }
        return defaultFont_.get();
    }
    auto it = fonts_.find(id);
    if (it != fonts_.end()) return it->second.get();
    const std::string* desc = resourceMap_.text(std::to_string(id) + ".fnt");
    if (!desc) return nullptr;
    auto f = std::make_unique<BitmapFont>();
    std::string error;
    // A descriptor missing at start-up is stored empty (and was logged then as missing).
    if (desc->empty()) error = std::to_string(id) + ".fnt is missing or empty";
    if (!error.empty() || !f->parse(*desc, error)) {
        trace("font " + std::to_string(id) + ": " + error);
        fonts_[id] = nullptr;
        return nullptr;
    }
    f->setImage(resourceMap_.image(std::to_string(id) + ".png"));
    return (fonts_[id] = std::move(f)).get();
}

double Engine::letterSpacing(int fontId) const {
    auto it = spacing_.find(fontId);
    return it == spacing_.end() ? 0 : it->second;
}

void Engine::setLetterSpacing(int fontId, double spacing) {
    spacing_[fontId] = spacing;
}

plat::ImagePtr Engine::loadPicture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    plat::ImagePtr img;
    if (plat::isPlainFileName(name)) {
        // Read now, decoded at its first draw: a scene that loads its pictures as it builds
        // does not pay for decoding them in the frame that builds it. A file that is no PNG
        // goes to the platform's own reader.
        const std::string path = "assets/data/" + name;
        if (auto file = platform_.readImageFile(path)) {
            img = platform_.undecodedImage(std::move(file));
            if (!img) img = platform_.loadImage(path);
        }
    }
    if (!img) {
        trace("picture \"" + name + "\" is missing; drawing nothing in its place");
        auto blank = plat::Image::make(1, 1);
        img = blank;
    }
    return pictures_[name] = img;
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

// ---------------------------------------------------------------- switching

bool Engine::switchScene(int id, double outSec, double inSec, plat::Color outColor,
                         plat::Color inColor) {
    if (switch_.active && !switch_.fadingIn) return false;  // the first request wins
    if (!sceneName(id)) {
        trace("switch: scene " + std::to_string(id) + " is not in the scene table; ignored");
        return false;
    }
    switch_ = SceneSwitch{};
    switch_.active = true;
    switch_.targetId = id;
    switch_.acceptedMicros = now_;
    switch_.outSec = std::max(0.0, outSec);
    switch_.inSec = std::max(0.0, inSec);
    switch_.outColor = outColor;
    switch_.inColor = inColor;
    // The next scene's data are read now, and its pictures decoded on the worker while this
    // scene fades out, so the frame that builds it does not pay for them.
    NextScene next;
    next.id = id;
    next.data = readSceneData(id, next.errors, next.missing);
    resourceMap_.prefetch(picturesOf(next.data));
    next_ = std::move(next);
    return true;
}

bool Engine::switchScene(const std::string& name, double outSec, double inSec) {
    auto id = sceneId(name);
    if (!id) {
        trace("switch: no scene named \"" + name + "\"; ignored");
        return false;
    }
    return switchScene(*id, outSec, inSec);
}

bool Engine::enterScene(int id) {
    if (!sceneName(id)) {
        trace("enter: scene " + std::to_string(id) + " is not in the scene table");
        return false;
    }
    switch_ = SceneSwitch{};
    buildScene(id);
    return true;
}

SceneData Engine::readSceneData(int id, std::vector<std::string>& errors, std::string& missing) {
    std::string file = "assets/data/scenes/" + std::to_string(id) + ".json";
    std::string json;
    if (auto it = sceneJson_.find(id); it != sceneJson_.end()) {
        json = it->second;
    } else if (auto text = platform_.readText(file)) {
        json = *text;
    } else {
        missing = file + " is missing; the scene starts empty";
        json = "{}";
    }
    SceneData data = SceneData::parse(json, file, errors);
    data.id = id;
    return data;
}

std::set<std::string> Engine::picturesOf(const SceneData& data) const {
    std::set<std::string> keys;
    for (const LayerData& layer : data.layers)
        if (layer.isBackground && !layer.hidden)
            keys.insert(std::to_string(layer.backgroundId) + "-0.png");
    for (const PlacedActorData& placed : data.actors) {
        const ActorType* type = placed.type.isNumber()
                                    ? resourceData_.type(int(placed.type.number()))
                                    : resourceData_.type(placed.type.text());
        // The default look; other animations it shows were noted on earlier visits.
        if (!type || !type->sprite || type->sprite->animations.empty()) continue;
        keys.insert(type->sprite->animations.front().key);
    }
    if (auto it = drawnIn_.find(data.id); it != drawnIn_.end())
        keys.insert(it->second.begin(), it->second.end());
    return keys;
}

void Engine::buildScene(int id) {
    // The last value of the loading bar is shown before the first scene replaces it.
    if (!scene_ && loadingBehind_ && loadingScreen) presentLoading();
    if (scene_) {
        std::set<std::string> drawn = resourceMap_.takeUsed();
        drawnIn_[scene_->id()].insert(drawn.begin(), drawn.end());
    }
    scene_.reset();  // the old scene ends whole: actors, scripts, listeners, tasks
    NextScene next;
    if (next_ && next_->id == id) {
        next = std::move(*next_);
    } else {
        next.id = id;
        next.data = readSceneData(id, next.errors, next.missing);
    }
    next_.reset();
    // Only the pictures the new scene draws stay decoded; what the worker decoded for it
    // joins them.
    resourceMap_.finishPrefetch();
    resourceMap_.keepDecodedOnly(picturesOf(next.data), sparePictureBytes);
    resourceMap_.takeUsed();  // the new scene's record starts empty
    if (!next.missing.empty()) trace(next.missing);
    for (const auto& e : next.errors) {
        trace(e);
        dataErrors_.push_back(e);
    }
    SceneData data = std::move(next.data);
    data.name = sceneName(id).value_or("");
    trace("scene start: " + std::to_string(id) + " " + data.name);
    scene_ = std::make_unique<Scene>(*this, std::move(data));
    scene_->build();
}

void Engine::completeSwitch() {
    if (!switch_.active || switch_.fadingIn) return;
    if (now_ < switch_.acceptedMicros + std::int64_t(switch_.outSec * 1e6 + 0.5)) return;
    buildScene(switch_.targetId);
    switch_.fadingIn = true;
    switch_.builtMicros = now_;
}

// ---------------------------------------------------------------- frames

bool Engine::pressedOnThisFrame(const Actor& a) const {
    if (!pressedThisFrame_) return false;
    return std::any_of(pressedActors_.begin(), pressedActors_.end(),
                       [&](const ActorRef& r) { return r.get() == &a; });
}

void Engine::onStageClick(std::function<void(double, double)> fn) {
    stageClicks_.push_back(std::move(fn));
}

void Engine::deliverInput() {
    for (const plat::InputEvent& e : platform_.pollInput()) {
        switch (e.kind) {
            case plat::InputKind::PointerDown:
                pointerX_ = pressX_ = e.x;
                pointerY_ = pressY_ = e.y;
                pointerHeld_ = pressedThisFrame_ = pressOpen_ = true;
                // Where the actors were at delivery, before a handler moves one.
                if (scene_)
                    for (const ActorRef& r : scene_->actors())
                        if (r->hits(e.x, e.y)) pressedActors_.push_back(r);
                if (scene_) scene_->deliverPointer(PointerPhase::Down, e.x, e.y);
                break;
            case plat::InputKind::PointerUp: {
                pointerX_ = e.x;
                pointerY_ = e.y;
                pointerHeld_ = false;
                releasedThisFrame_ = true;
                if (scene_) scene_->deliverPointer(PointerPhase::Up, e.x, e.y);
                if (pressOpen_) {
                    pressOpen_ = false;
                    auto clicks = stageClicks_;
                    for (auto& fn : clicks) guarded(nullptr, "stage click", [&] { fn(e.x, e.y); });
                }
                break;
            }
            case plat::InputKind::PointerMove:
                pointerX_ = e.x;
                pointerY_ = e.y;
                if (scene_) scene_->deliverPointer(PointerPhase::Move, e.x, e.y);
                break;
            case plat::InputKind::KeyDown:
            case plat::InputKind::KeyUp:
                if (keyboardEnabled && scene_)
                    scene_->deliverKey(e.key, e.kind == plat::InputKind::KeyDown);
                break;
            case plat::InputKind::Quit:
                quit_ = true;
                break;
            default:
                break;
        }
    }
}

void Engine::frame() {
    ++frame_;
    now_ = plat::frameTimeMicros(frame_);

    traceFailedSaves();

    // 0. A switch whose fade-out has ended completes.
    completeSwitch();
    if (switch_.active && switch_.fadingIn &&
        now_ >= switch_.builtMicros + std::int64_t(switch_.inSec * 1e6 + 0.5))
        switch_.active = false;

    // 1. Input, each event delivered completely before the next.
    pressedThisFrame_ = releasedThisFrame_ = false;
    pressedActors_.clear();
    deliverInput();

    if (scene_) {
        // 2. Tasks, 3. per-frame listeners, 4. motion.
        scene_->runTasks(now_);
        scene_->runFrameListeners();
        scene_->advanceMotion(now_, 1.0 / plat::kFramesPerSecond);
    }
    drawFrame();
    if (scene_) scene_->endOfFrame();
}

void Engine::drawFrame() {
    display_.clear();
    if (!scene_) {
        if (loadingScreen) loadingScreen(display_);
        return;
    }
    display_.background = scene_->data().background;
    Graphics g(*this, display_);
    g.resetForFrame();
    scene_->draw(g);
    // The transition overlay above everything.
    if (switch_.active) {
        double o = 0;
        plat::Color c;
        if (!switch_.fadingIn) {
            double el = double(now_ - switch_.acceptedMicros) / 1e6;
            o = switch_.outSec > 0 ? std::min(1.0, el / switch_.outSec) : 1.0;
            c = switch_.outColor;
        } else {
            double el = double(now_ - switch_.builtMicros) / 1e6;
            o = switch_.inSec > 0 ? std::max(0.0, 1.0 - el / switch_.inSec) : 0.0;
            c = switch_.inColor;
        }
        if (o > 0) {
            display_.items.push_back({plat::Drawer{-1, "fade"},
                                      plat::makeShape(plat::Shape::Rect, 0, 0, plat::kStageWidth,
                                                      plat::kStageHeight, c, {.opacity = o})});
        }
    }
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
