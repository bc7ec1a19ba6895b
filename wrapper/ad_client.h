#pragma once
// The advertising service client, as a stand-in for the desktop: it contacts nothing. A load
// arrives (or, with no network, fails) 2 s later as a queued event, never inside the call; a
// newer arrival replaces the waiting interstitial and a failure keeps it; a show covers the whole
// window with a placeholder until it is pressed. Calls and events run on the host's thread.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/platform.h"

namespace wrapper {

enum class AdEvent { FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeftApplication };

// The handlers of the five events.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void onFailedReceiveAd() = 0;
    virtual void onReceiveAd() = 0;
    virtual void onScreenPresented() = 0;
    virtual void onScreenDismissed() = 0;
    virtual void onLeaveApplication() = 0;
};

class AdClient {
  public:
    static constexpr std::int64_t kArrivalMicros = 2'000'000;

    // `runtime` gives the clock; `supported` and `network` come from the settings.
    AdClient(plat::Platform& runtime, bool supported, bool network)
        : runtime_(runtime), supported_(supported), network_(network) {}

    bool supported() const { return supported_; }
    // Ready to load; a second call is harmless.
    void init(const std::string& bannerUnit);
    // Registers the five handlers; registering the same listener again adds nothing.
    void addListener(AdListener* listener);
    // Starts loading an interstitial. Throws when the client is unsupported or not initialised.
    void loadInterstitial(const std::string& unit, bool showOnArrival);
    bool interstitialReady() const { return waiting_; }
    // Shows the waiting interstitial, if any.
    void showPendingInterstitial();

    // Delivers the events that are due by the runtime's clock.
    void pump();

    // The placeholder of a shown interstitial: it takes every press, and a press closes it.
    bool showing() const { return showing_; }
    void press();
    void draw(plat::DisplayList& list) const;

    // --- What a test reads
    int inits() const { return inits_; }
    int listeners() const { return int(listeners_.size()); }
    int loads() const { return loads_; }
    int shows() const { return shows_; }
    const std::string& lastLoadUnit() const { return lastLoadUnit_; }

  private:
    struct Arrival {
        std::int64_t dueMicros;
        bool showOnArrival;
    };
    void show();
    void emit(AdEvent e) { events_.push_back(e); }

    plat::Platform& runtime_;
    bool supported_;
    bool network_;
    bool initialised_ = false;
    std::vector<AdListener*> listeners_;
    std::deque<Arrival> arrivals_;
    std::deque<AdEvent> events_;
    bool waiting_ = false;
    bool showing_ = false;
    plat::ImagePtr card_;  // the labelled card, loaded at the first show
    int inits_ = 0, loads_ = 0, shows_ = 0;
    std::string lastLoadUnit_;
};

}  // namespace wrapper
