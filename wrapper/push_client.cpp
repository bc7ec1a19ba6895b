/*
 * Turns calls such as init(), notify() and press() into queued events, which pump() later hands to
 * the listeners in the order they were queued. Registration is the gate: until init() succeeds,
 * notifications are dropped. Alerts on show are a separate stack, so a pressed one disappears
 * before its event is delivered.
 */
#include "wrapper/push_client.h"

#include <algorithm>

namespace wrapper {

void PushClient::init(const std::string&, const std::string&, bool registerNow) {
    if (!supported_ || !available_) return;
    ++inits_;
    if (!registerNow || registered_) return;
    // `registered_` stays false here, so a later init() tries again.
    if (!network_) {
        events_.push_back({Event::Failed, ""});
        return;
    }
    registered_ = true;
    events_.push_back({Event::Token, "stand-in-device-token"});
}

void PushClient::addListener(PushListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void PushClient::notify(const std::string& alertText) {
    if (!registered_) return;
    alerts_.push_back(alertText);
    events_.push_back({Event::Foreground, alertText});
}

void PushClient::resumeFrom(const std::string& alertText) {
    if (!registered_) return;
    events_.push_back({Event::Resumed, alertText});
}

void PushClient::press() {
    if (alerts_.empty()) return;
    events_.push_back({Event::Dismissed, alerts_.back()});
    alerts_.pop_back();
}

void PushClient::pump() {
    // Emptying the queue first leaves events queued by a handler for the next pump() and keeps
    // this loop's iterators valid.
    std::deque<Event> due;
    due.swap(events_);
    for (const Event& e : due) {
        // Copied so that a handler may call addListener(); the newcomer hears from the next event
        // on.
        auto listeners = listeners_;
        for (PushListener* l : listeners) {
            switch (e.kind) {
                case Event::Dismissed:
                    l->onAlertDismissed(e.text);
                    break;
                case Event::Foreground:
                case Event::Resumed:
                    l->onNotification(e.text);
                    break;
                case Event::Token:
                    l->onTokenRegistered(e.text);
                    break;
                case Event::Failed:
                    l->onRegFailed();
                    break;
            }
        }
    }
}

void PushClient::draw(plat::DisplayList& list) const {
    if (!alerts_.empty()) card_.draw(list, alerts_.back());
}

}  // namespace wrapper
