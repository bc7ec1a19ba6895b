#pragma once
// swingmere-host's logic, apart from SDL: the wrapper document (start-up, activation, the probe,
// the advertising and push clients) and its host clip `gameMc`, which loads the game module into
// its container `m1`, reloads it from the home button and runs the interstitial timer. It is
// driven by the runtime it is given: the SDL window in play, the recording platform in tests.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/ad_client.h"
#include "wrapper/connectivity_monitor.h"
#include "wrapper/game_loader.h"
#include "wrapper/host_settings.h"
#include "wrapper/link_clips.h"
#include "wrapper/push_client.h"

namespace wrapper {

class Host : private AdListener, private PushListener {
  public:
    static constexpr std::int64_t kTimerPeriodMicros = 1'000'000;

    // `modulePath` is the game module's absolute path (findGameModule() in play).
    Host(plat::Platform& runtime, const HostSettings& settings, AdClient& ads, PushClient& push,
         ConnectivityMonitor& monitor, std::string modulePath);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The wrapper document's construction and first frame, and the host clip's first pass,
    // which loads the game.
    void start();
    // One frame at the runtime's clock: input, the timer's due ticks, the clients' events, one
    // frame of the game and the composed picture of the window.
    void frame();
    // Shows the last composed picture on the runtime.
    void present() { runtime_.present(display_); }

    const plat::DisplayList& displayList() const { return display_; }
    // The seconds counted by the interstitial timer (Data.timeCount).
    std::int32_t timeCount() const { return timeCount_; }
    // The host clip's frame: 1, 2 ("start") or 3.
    int clipFrame() const { return clipFrame_; }
    bool gameRunning() const { return myLoader_ && myLoader_->running(); }
    bool quitRequested() const { return quit_; }

  private:
    enum class PressOwner { None, Game, Home, Strip, Overlay };

    // --- The wrapper document
    void actfun();
    void deactfun();
    void checkHTTP(bool reachable);
    void startAdClient();
    void startPushClient();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    // Ad events: three carry the host clip's loading sequence on should it stand on its first
    // frame, which it never does between events; the other two do nothing.
    void onFailedReceiveAd() override { resumeLoadingSequence(); }
    void onReceiveAd() override {}
    void onScreenPresented() override { resumeLoadingSequence(); }
    void onScreenDismissed() override { resumeLoadingSequence(); }
    void onLeaveApplication() override {}
    // Push events: only a dismissed alert that holds a web address does anything.
    void onAlertDismissed(const std::string& alertText) override;
    void onNotification(const std::string&) override {}
    void onTokenRegistered(const std::string&) override {}
    void onRegFailed() override {}

    // --- The host clip
    void firstFrame();
    void startFrame();
    void thirdFrame();
    void resumeLoadingSequence();
    void homefun();
    void timerfun();

    void route(const plat::InputEvent& e);
    void toGame(plat::InputEvent e);
    void compose();

    plat::Platform& runtime_;
    HostSettings settings_;
    AdClient& ads_;
    PushClient& push_;
    ConnectivityMonitor& monitor_;
    LinkClips links_;
    std::string modulePath_;

    int clipFrame_ = 0;
    std::unique_ptr<GameLoader> myLoader_;
    bool inContainer_ = false;  // myLoader_ sits in m1
    bool homeRegistered_ = false;
    bool timerRunning_ = false;
    std::int64_t timerStartMicros_ = 0;
    std::int64_t ticks_ = 0;
    std::int32_t timeCount_ = 0;

    PressOwner owner_ = PressOwner::None;
    bool quit_ = false;
    plat::DisplayList display_;
};

}  // namespace wrapper
