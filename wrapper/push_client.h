#pragma once
// The push-notification service client, as a stand-in for the desktop: it contacts nothing.
// Initialising registers the device at once (the token event follows, or the failure without a
// network); notifications come from a test or the command line. A notification that arrives
// shows its alert (an AlertCard) over the whole window until it is pressed, which dismisses it.
// Events are queued and delivered by pump().
#include <deque>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/alert_card.h"

namespace wrapper {

// The handlers of the five events: a notification in the foreground and a resume from one both
// go to onNotification.
class PushListener {
  public:
    virtual ~PushListener() = default;
    virtual void onAlertDismissed(const std::string& alertText) = 0;
    virtual void onNotification(const std::string& alertText) = 0;
    virtual void onTokenRegistered(const std::string& token) = 0;
    virtual void onRegFailed() = 0;
};

class PushClient {
  public:
    // `supported`, `available` and `network` come from the settings; without a network the
    // registration fails.
    PushClient(bool supported, bool available, bool network)
        : supported_(supported), available_(available), network_(network) {}

    bool supported() const { return supported_; }
    bool notificationsAvailable() const { return available_; }
    // Registers the device when `registerNow`; only a registered device gets notifications.
    void init(const std::string& appId, const std::string& projectNumber, bool registerNow);
    // Registers the handlers; registering the same listener again adds nothing.
    void addListener(PushListener* listener);

    // --- Notifications from outside (a test, the command line); ignored unless registered.
    // One arrives while the application runs: its alert is shown.
    void notify(const std::string& alertText);
    // The application is opened from one.
    void resumeFrom(const std::string& alertText);

    void pump();

    // The alert of the latest notification: it takes every press, and a press dismisses it.
    bool showing() const { return !alerts_.empty(); }
    void press();
    // The alert's font, read once at the host's start.
    void loadFont(plat::Platform& runtime) { card_.loadFont(runtime); }
    void draw(plat::DisplayList& list) const;
    const AlertCard& card() const { return card_; }

    bool registered() const { return registered_; }
    int inits() const { return inits_; }

  private:
    struct Event {
        enum Kind { Dismissed, Foreground, Resumed, Token, Failed } kind;
        std::string text;
    };

    bool supported_;
    bool available_;
    bool network_;
    bool registered_ = false;
    int inits_ = 0;
    std::vector<PushListener*> listeners_;
    std::vector<std::string> alerts_;  // shown, the latest on top
    std::deque<Event> events_;
    AlertCard card_;
};

}  // namespace wrapper
