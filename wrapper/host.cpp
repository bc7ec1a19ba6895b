#include "wrapper/host.h"

#include <algorithm>

#include "platform/url.h"
#include "wrapper/host_layout.h"

namespace wrapper {

namespace {

plat::ShapeItem shape(plat::Shape kind, Rect r, plat::Color c, bool filled = true) {
    return shapeOver(kind, r, c, {.filled = filled, .strokeWidth = 2, .cornerW = 8, .cornerH = 8});
}

plat::ShapeItem line(double x0, double y0, double x1, double y1, plat::Color c) {
    return shapeOver(plat::Shape::Line, {x0, y0, x1, y1}, c,
                     {.strokeWidth = 3, .cornerW = 8, .cornerH = 8});
}

}  // namespace

Host::Host(plat::Platform& runtime, const HostSettings& settings, AdClient& ads, PushClient& push,
           ConnectivityMonitor& monitor, std::string modulePath)
    : runtime_(runtime),
      settings_(settings),
      ads_(ads),
      push_(push),
      monitor_(monitor),
      links_(settings),
      modulePath_(std::move(modulePath)) {}

Host::~Host() {
    // The last picture holds the game's items: let them go before the module does.
    display_.clear();
    myLoader_.reset();
}

// --- Start-up

void Host::start() {
    // Construction.
    runtime_.setIdleMode(true);
    // Landscape holds by construction: the window is wider than tall and cannot be resized.
    // Activation and deactivation reach the host with the input (route).
    monitor_.start(settings_.probeAddress, [this](bool reachable) { checkHTTP(reachable); });
    startAdClient();
    startPushClient();
    links_.loadPictures(runtime_);
    push_.loadFont(runtime_);

    // The first frame.
    runtime_.setScaleMode(plat::ScaleMode::ExactFit);
    startAdClient();

    // The host clip's own start in the same frame.
    firstFrame();
}

void Host::actfun() {
    runtime_.setIdleMode(true);
}

void Host::deactfun() {
    runtime_.stopAllSounds();
    runtime_.setIdleMode(false);
}

void Host::checkHTTP(bool reachable) {
    runtime_.trace(reachable ? "Internet is available" : "No internet connection available");
}

// --- Advertising

void Host::startAdClient() {
    if (!ads_.supported()) {
        runtime_.trace("Advertising client is not supported on this platform");
        return;
    }
    ads_.init(settings_.bta);
    ads_.addListener(this);
}

void Host::preloadInterstitialAd() {
    try {
        ads_.loadInterstitial(settings_.ita, false);
    } catch (...) {
        // A load that fails is dropped; the next load second tries again.
    }
}

void Host::showPendingInterstitial() {
    if (ads_.interstitialReady()) ads_.showPendingInterstitial();
}

// --- Push notifications

void Host::startPushClient() {
    if (!push_.supported()) return;
    if (!push_.notificationsAvailable()) return;
    push_.init(settings_.pushAppId, settings_.pushProjectNumber, true);
    push_.addListener(this);
}

void Host::onAlertDismissed(const std::string& alertText) {
    // Text from outside: only a plain http or https address is handed to the browser.
    if (plat::isSafeWebAddress(alertText)) runtime_.openUrl(alertText);
}

// --- The host clip

void Host::firstFrame() {
    clipFrame_ = 1;
    startFrame();
}

void Host::startFrame() {
    clipFrame_ = 2;
    // One timer for the whole run, started on the first pass.
    if (!timerRunning_) {
        timerRunning_ = true;
        timerStartMicros_ = runtime_.nowMicros();
    }
    myLoader_ = std::make_unique<GameLoader>(runtime_);
    std::string error;
    // A module that is missing or fails to load is not reported: the container stays empty
    // and the home button tries again.
    myLoader_->load(modulePath_, error);
    thirdFrame();
}

void Host::thirdFrame() {
    clipFrame_ = 3;
    homeRegistered_ = true;
    inContainer_ = true;
    myLoader_->start();
}

void Host::resumeLoadingSequence() {
    if (clipFrame_ == 1) startFrame();
}

void Host::homefun() {
    inContainer_ = false;
    display_.clear();
    myLoader_->unload();
    myLoader_.reset();
    firstFrame();
}

void Host::timerfun() {
    ++timeCount_;
    if (timeCount_ % 150 == 0) {
        runtime_.trace("222222222222");
        showPendingInterstitial();
    } else if (timeCount_ % 60 == 0) {
        runtime_.trace("1111111111");
        preloadInterstitialAd();
    }
}

// --- Frames

void Host::frame() {
    for (const plat::InputEvent& e : runtime_.pollInput()) route(e);

    // Every whole second since the timer started is one tick, missed ones one by one.
    if (timerRunning_) {
        std::int64_t elapsed = runtime_.nowMicros() - timerStartMicros_;
        while (elapsed >= (ticks_ + 1) * kTimerPeriodMicros) {
            ++ticks_;
            timerfun();
        }
    }

    ads_.pump();
    push_.pump();
    monitor_.pump();

    if (inContainer_ && myLoader_) myLoader_->frame();
    compose();
}

void Host::toGame(plat::InputEvent e) {
    if (!inContainer_ || !myLoader_ || !myLoader_->running()) return;
    // The game's pointer never leaves its stage.
    e.x = std::clamp(e.x, 0.0, plat::kStageWidth - 1.0);
    e.y = std::clamp(e.y, 0.0, plat::kStageHeight - 1.0);
    myLoader_->stage().deliver(e);
}

void Host::route(const plat::InputEvent& e) {
    switch (e.kind) {
        case plat::InputKind::Activate:
            actfun();
            return;
        case plat::InputKind::Deactivate:
            deactfun();
            return;
        case plat::InputKind::Quit:
            quit_ = true;
            return;
        case plat::InputKind::KeyDown:
        case plat::InputKind::KeyUp:
            toGame(e);
            return;
        case plat::InputKind::PointerDown:
            // The press belongs to what lies on top where it begins; its moves and its release
            // follow it there.
            if (push_.showing()) {
                owner_ = PressOwner::Overlay;
                push_.press();
            } else if (ads_.showing()) {
                owner_ = PressOwner::Overlay;
                ads_.press();
            } else if (onStage(e.x, e.y)) {
                owner_ = PressOwner::Game;
                toGame(e);
            } else if (homeRegistered_ && kHomeRect.contains(e.x, e.y)) {
                owner_ = PressOwner::Home;
            } else {
                owner_ = PressOwner::Strip;
                links_.pointerDown(e.x, e.y, runtime_);
            }
            return;
        case plat::InputKind::PointerUp: {
            PressOwner owner = owner_;
            owner_ = PressOwner::None;
            if (owner == PressOwner::Game) toGame(e);
            // A click: the press and the release both on the button.
            if (owner == PressOwner::Home && kHomeRect.contains(e.x, e.y)) homefun();
            return;
        }
        case plat::InputKind::PointerMove:
            if (owner_ == PressOwner::Game || (owner_ == PressOwner::None && onStage(e.x, e.y) &&
                                               !push_.showing() && !ads_.showing()))
                toGame(e);
            return;
    }
}

void Host::compose() {
    display_.clear();
    // The container: the game's last frame, or nothing while no game runs. Items the game puts
    // below its stage are covered by the strip, drawn after them.
    if (inContainer_ && myLoader_) {
        if (const plat::DisplayList* game = myLoader_->displayList()) {
            display_.background = game->background;
            display_.items = game->items;
        }
    }

    const plat::Drawer strip{-1, "strip"};
    display_.items.push_back({strip, shape(plat::Shape::Rect, kStripRect, {28, 28, 36, 255})});

    const plat::Drawer home{-1, "home"};
    const Rect& h = kHomeRect;
    const plat::Color ink{40, 40, 52, 255};
    display_.items.push_back({home, shape(plat::Shape::RoundRect, h, {225, 225, 232, 255})});
    // A small house: roof and walls.
    double cx = h.x + h.w / 2, top = h.y + 6, eaves = h.y + 16, floor = h.y + h.h - 6;
    display_.items.push_back({home, line(cx - 14, eaves, cx, top, ink)});
    display_.items.push_back({home, line(cx, top, cx + 14, eaves, ink)});
    display_.items.push_back(
        {home, shape(plat::Shape::Rect, {cx - 10, eaves, 20, floor - eaves}, ink, false)});

    links_.draw(display_);
    ads_.draw(display_);
    push_.draw(display_);
}

}  // namespace wrapper
