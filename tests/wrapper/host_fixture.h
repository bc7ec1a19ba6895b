#pragma once
// Drives swingmere-host's logic on the recording platform: the host frame by frame at the fixed
// step's times, with the stand-in clients, the settings file in a fresh data folder, and the
// game module by an explicit path (or none, for an empty container).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "tests/support/game_fixture.h"
#include "wrapper/ad_client.h"
#include "wrapper/connectivity_monitor.h"
#include "wrapper/host.h"
#include "wrapper/host_settings.h"
#include "wrapper/push_client.h"

namespace wrapper_testing {

// The game module the build made.
inline const char* builtModule() {
    return SWINGMERE_GAME_MODULE;
}

class HostFixture : public ::testing::Test {
  protected:
    HostFixture();
    ~HostFixture() override;

    // Writes swingmere-host.ini (when `ini` is not empty), makes the clients from the settings
    // and starts the host at time 0 (again after host_.reset()).
    void startHost(const std::string& modulePath = "", const std::string& ini = "");

    // One host frame at the next frame time, then its picture is presented.
    void runFrame();
    // Frames until the clock has reached `seconds` since the start.
    void runUntil(double seconds);
    double nowSeconds() { return double(platform_.nowMicros()) / 1e6; }

    // Pointer events, each followed by one frame.
    void press(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    void queue(plat::InputKind kind, double x = 0, double y = 0);

    int tracedCount(const std::string& line) const;  // trace lines equal to `line`
    bool tracedWith(const std::string& text) const;  // some trace line contains `text`
    std::vector<std::string> urlsOpened() const;
    // Items of the last presented frame drawn by `drawer` (a host control's name).
    int itemsBy(const std::string& drawer) const;
    // Items of the last presented frame that the game drew: those under the host's strip.
    int gameItems() const;

    wrapper::Host& host() { return *host_; }
    wrapper::AdClient& ads() { return *ads_; }
    wrapper::PushClient& push() { return *push_; }
    wrapper::ConnectivityMonitor& monitor() { return *monitor_; }
    plat::RecordingPlatform& platform() { return platform_; }
    const std::string& dataDir() const { return dataDir_.path(); }

    testing_support::TempDir dataDir_;
    plat::RecordingPlatform platform_;
    wrapper::HostSettings settings_;
    std::unique_ptr<wrapper::AdClient> ads_;
    std::unique_ptr<wrapper::PushClient> push_;
    std::unique_ptr<wrapper::ConnectivityMonitor> monitor_;
    std::unique_ptr<wrapper::Host> host_;
    std::int64_t frame_ = -1;
};

}  // namespace wrapper_testing

using wrapper_testing::builtModule;
using wrapper_testing::HostFixture;
