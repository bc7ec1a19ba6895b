/*
 * Plays the part of an interstitial advertising client on the host's clock. loadInterstitial
 * queues an arrival, pump turns due arrivals into a waiting or showing advertisement and passes
 * the queued events to the listeners, and press closes what is showing. init has to come before
 * the first load, and nothing arrives or is reported unless pump is called. draw only reads the
 * state and adds the card to the display list.
 */
#include "wrapper/ad_client.h"

#include <algorithm>
#include <stdexcept>

#include "wrapper/host_layout.h"
#include "wrapper/host_pictures.h"

namespace wrapper {

void AdClient::init(const std::string&) {
    if (!supported_) return;
    initialised_ = true;
    ++inits_;
}

// A listener added twice is kept once, so it hears each event once.
void AdClient::addListener(AdListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

// Both checks come before the counters change, so a refused load leaves no trace.
void AdClient::loadInterstitial(const std::string& unit, bool showOnArrival) {
    if (!supported_) throw std::runtime_error("advertising is not supported here");
    if (!initialised_) throw std::runtime_error("the advertising client is not initialised");
    ++loads_;
    lastLoadUnit_ = unit;
    arrivals_.push_back({runtime_.nowMicros() + kArrivalMicros, showOnArrival});
}

void AdClient::showPendingInterstitial() {
    if (waiting_) show();
}

// Clearing waiting_ means one arrival is shown once. If the picture could not be loaded, card_
// stays empty and the next show tries again.
void AdClient::show() {
    waiting_ = false;
    showing_ = true;
    ++shows_;
    if (!card_) card_ = loadHostPicture(runtime_, "advertisement");
    emit(AdEvent::ScreenPresented);
}

void AdClient::press() {
    if (!showing_) return;
    showing_ = false;
    emit(AdEvent::ScreenDismissed);
}

void AdClient::pump() {
    std::int64_t now = runtime_.nowMicros();
    // Each arrival gets the same delay, so the queue is in order of due time and looking at the
    // front is enough.
    while (!arrivals_.empty() && arrivals_.front().dueMicros <= now) {
        Arrival a = arrivals_.front();
        arrivals_.pop_front();
        if (!network_) {
            emit(AdEvent::FailedToReceive);  // the waiting one, if any, stays
            continue;
        }
        waiting_ = true;  // replaces the one waiting
        emit(AdEvent::Received);
        // Shown after Received is emitted, so listeners hear of the arrival before the
        // presentation.
        if (a.showOnArrival) show();
    }
    // A handler may call back into the client; its events wait for the next pump.
    std::deque<AdEvent> due;
    due.swap(events_);
    for (AdEvent e : due) {
        // The copy lets a handler add a listener without upsetting this loop; the new one takes
        // part from the next event on.
        auto listeners = listeners_;
        for (AdListener* l : listeners) {
            switch (e) {
                case AdEvent::FailedToReceive:
                    l->onFailedReceiveAd();
                    break;
                case AdEvent::Received:
                    l->onReceiveAd();
                    break;
                case AdEvent::ScreenPresented:
                    l->onScreenPresented();
                    break;
                case AdEvent::ScreenDismissed:
                    l->onScreenDismissed();
                    break;
                case AdEvent::LeftApplication:
                    l->onLeaveApplication();
                    break;
            }
        }
    }
}

void AdClient::draw(plat::DisplayList& list) const {
    if (!showing_) return;
    const plat::Drawer drawer{-1, "interstitial"};
    auto rect = [&](plat::Shape shape, Rect r, plat::Color c, bool filled) {
        const plat::ShapeStyle style{
            .filled = filled, .strokeWidth = 3, .cornerW = 16, .cornerH = 16};
        list.items.push_back({drawer, shapeOver(shape, r, c, style)});
    };
    auto line = [&](double x0, double y0, double x1, double y1) {
        list.items.push_back({drawer, plat::makeShape(plat::Shape::Line, x0, y0, x1, y1,
                                                      {90, 90, 110, 255}, {.strokeWidth = 4})});
    };
    // The fallback cross below spans 606 to 630 by 110 to 134, which is 20 pixels in from the
    // card's right edge at 650 and its top at 90.
    const Rect card{150, 90, 500, 340};
    rect(plat::Shape::Rect, {0, 0, kWindowWidth, kWindowHeight}, {16, 16, 24, 235}, true);
    if (card_) {
        // The card says what it is and has its close cross; a press anywhere closes it.
        list.items.push_back(hostPictureItem(drawer, card_, card));
    } else {
        rect(plat::Shape::RoundRect, card, {236, 236, 242, 255}, true);
        line(606, 110, 630, 134);
        line(630, 110, 606, 134);
    }
    // The outline is added last so that it lies over the picture or the plain card alike.
    rect(plat::Shape::RoundRect, card, {250, 190, 40, 255}, false);
}

}  // namespace wrapper
