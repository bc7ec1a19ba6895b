/*
 * Holds a queue of events and a stack of open alerts. Calls that register, notify, resume or press
 * only record what happened; the listeners hear of it in pump(), in queue order. Registration has
 * to succeed first, since notifications and resumes are dropped until then.
 */
#include "wrapper/push_client.h"

#include <algorithm>

#include "wrapper/host_layout.h"

namespace wrapper {

// A repeated call after success raises the count but queues no second token. After a failure the
// device stays unregistered, so another registering call queues another failure.
void PushClient::init(const std::string&, const std::string&, bool registerNow) {
    if (!supported_ || !available_) return;
    ++inits_;
    if (!registerNow || registered_) return;
    if (!network_) {
        events_.push_back({Event::Failed, ""});
        return;
    }
    registered_ = true;
    events_.push_back({Event::Token, "stand-in-device-token"});
}

// The pointer is kept, not owned, and must stay valid for as long as pump() may run.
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

// Newest first: after alerts "A" and "B", the first press dismisses "B" and the next "A".
void PushClient::press() {
    if (alerts_.empty()) return;
    events_.push_back({Event::Dismissed, alerts_.back()});
    alerts_.pop_back();
}

void PushClient::pump() {
    std::deque<Event> due;
    // Taking the whole queue first means events queued by a handler wait for the next pump().
    due.swap(events_);
    for (const Event& e : due) {
        // The copy lets a handler add a listener without invalidating this loop; the newcomer
        // starts with the next event.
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
    if (alerts_.empty()) return;
    const plat::Drawer drawer{-1, "alert"};
    auto shape = [&](plat::Shape kind, Rect r, plat::Color c, bool filled) {
        const plat::ShapeStyle style{
            .filled = filled, .strokeWidth = 2, .cornerW = 12, .cornerH = 12};
        list.items.push_back({drawer, shapeOver(kind, r, c, style)});
    };
    // Later items lie over earlier ones: dimming, box, outline, button. The button is centred in
    // the box: 340 + 120 / 2 = 220 + 360 / 2 = 400.
    const Rect box{220, 180, 360, 160};
    shape(plat::Shape::Rect, {0, 0, kWindowWidth, kWindowHeight}, {0, 0, 0, 140}, true);
    shape(plat::Shape::RoundRect, box, {248, 248, 250, 255}, true);
    shape(plat::Shape::RoundRect, box, {60, 110, 200, 255}, false);
    // The dismiss button.
    shape(plat::Shape::RoundRect, {340, 290, 120, 36}, {60, 110, 200, 255}, true);
}

}  // namespace wrapper
