#pragma once
// The host's deployment settings, from "swingmere-host.ini" in the user data folder (the game
// keeps its own file). The ids and addresses are empty or harmless by default and never traced.
//
//   [ads]      supported = true, banner_unit = <bta>, interstitial_unit = <ita>
//   [push]     supported = true, available = true, app_id = ..., project_number = ...
//   [network]  probe_address = ..., reachable = true
//   [links]    developer1 = ..., developer2 = ..., video = ...
#include <functional>
#include <string>
#include <string_view>

namespace plat {
class Platform;
}

namespace wrapper {

struct HostSettings {
    // The advertising client: whether this platform has one, and its unit ids.
    bool adsSupported = true;
    std::string bta;  // banner unit: initialises the client, no banner is shown
    std::string ita;  // interstitial unit: passed with every load
    // The push-notification client.
    bool pushSupported = true;
    bool pushAvailable = true;
    std::string pushAppId;
    std::string pushProjectNumber;
    // The connectivity probe: its address, and whether the stand-in finds it reachable.
    std::string probeAddress;
    bool reachable = true;
    // The link clips' pages.
    std::string developerPage1 = "https://example.com/developer1";
    std::string developerPage2 = "https://example.com/developer2";
    std::string videoPage = "https://example.com/video";
};

inline constexpr const char* kHostSettingsFile = "swingmere-host.ini";

// Reads INI text (as plat::readIni reads it). An unknown name or a boolean that is not
// true/false (1/0, yes/no) is reported through `problem` by name, never with its value, and
// keeps the default.
HostSettings parseHostSettings(std::string_view ini,
                               const std::function<void(const std::string&)>& problem = {});

// The settings file from the user data folder (absent: the defaults); problems are traced.
HostSettings loadHostSettings(plat::Platform& platform);

}  // namespace wrapper
