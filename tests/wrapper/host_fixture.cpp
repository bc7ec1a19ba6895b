/*
 * Runs a wrapper host one frame at a time on a recording platform and answers questions about what
 * it traced, opened and drew. startHost builds the settings, then the clients, then the host,
 * because the later objects are made from the earlier ones. runFrame moves the clock and steps the
 * host, and the press and release helpers queue an event just before such a frame. The counting
 * methods read the platform's records, so their answers cover only the frames run so far.
 */
#include "tests/wrapper/host_fixture.h"

#include <algorithm>
#include <cmath>

#include "platform/frame_clock.h"

namespace wrapper_testing {

HostFixture::HostFixture() : platform_(SWINGMERE_ASSET_ROOT, dataDir_.path()) {}

HostFixture::~HostFixture() {
    host_.reset();  // the game goes before the platform it runs on
}

void HostFixture::startHost(const std::string& modulePath, const std::string& ini) {
    // With an empty `ini` the data folder is left as it is, so a restart in the same test reads
    // the settings file of the earlier start again.
    if (!ini.empty()) {
        ASSERT_TRUE(platform_.writeData(wrapper::kHostSettingsFile, ini));
    }
    settings_ = wrapper::loadHostSettings(platform_);
    ads_ =
        std::make_unique<wrapper::AdClient>(platform_, settings_.adsSupported, settings_.reachable);
    push_ = std::make_unique<wrapper::PushClient>(settings_.pushSupported, settings_.pushAvailable,
                                                  settings_.reachable);
    monitor_ = std::make_unique<wrapper::ConnectivityMonitor>(settings_.reachable);
    host_ =
        std::make_unique<wrapper::Host>(platform_, settings_, *ads_, *push_, *monitor_, modulePath);
    // runFrame increments before it uses the number, so the first frame after a start is frame 0.
    frame_ = -1;
    platform_.setTime(0);
    host_->start();
}

void HostFixture::runFrame() {
    platform_.setTime(plat::frameTimeMicros(++frame_));
    host_->frame();
    host_->present();
}

void HostFixture::runUntil(double seconds) {
    // The `frame_ < 0` test makes at least one frame run, even for a target of 0, which the clock
    // has already reached.
    std::int64_t target = std::llround(seconds * 1e6);
    while (platform_.nowMicros() < target || frame_ < 0) runFrame();
}

void HostFixture::queue(plat::InputKind kind, double x, double y) {
    plat::InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    platform_.queue(e);
}

void HostFixture::press(double x, double y) {
    queue(plat::InputKind::PointerDown, x, y);
    runFrame();
}

void HostFixture::release(double x, double y) {
    queue(plat::InputKind::PointerUp, x, y);
    runFrame();
}

void HostFixture::click(double x, double y) {
    press(x, y);
    release(x, y);
}

int HostFixture::tracedCount(const std::string& line) const {
    return int(std::count(platform_.traces.begin(), platform_.traces.end(), line));
}

bool HostFixture::tracedWith(const std::string& text) const {
    return std::any_of(platform_.traces.begin(), platform_.traces.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

std::vector<std::string> HostFixture::urlsOpened() const {
    std::vector<std::string> out;
    for (const plat::UrlEvent& u : platform_.urls)
        if (u.opened) out.push_back(u.url);
    return out;
}

int HostFixture::itemsBy(const std::string& drawer) const {
    return int(std::count_if(platform_.lastFrame.items.begin(), platform_.lastFrame.items.end(),
                             [&](const plat::DrawItem& i) { return i.drawer.script == drawer; }));
}

int HostFixture::gameItems() const {
    const auto& items = platform_.lastFrame.items;
    // Without a strip item the search ends at `items.end()`, and every item counts as the game's.
    auto strip = std::find_if(items.begin(), items.end(),
                              [](const plat::DrawItem& i) { return i.drawer.script == "strip"; });
    return int(strip - items.begin());
}

}  // namespace wrapper_testing
