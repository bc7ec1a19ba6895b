#pragma once
// Deployment settings: values that differ per deployment and so never live in code. They come
// from "swingmere.ini" in the user data folder, then from the environment, which wins. None of
// them is ever written to the trace log or the save.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plat {
class Platform;
}

namespace registry {

struct Settings {
    std::string portalAppId;  // [portal] app_id, SWINGMERE_PORTAL_ID
    std::string portalKey;    // [portal] key, SWINGMERE_PORTAL_KEY (a secret)
    // The loading screen's link: [links] loading_screen, SWINGMERE_MAKER_URL.
    std::string makerUrl = "https://example.com/maker";
    // Every other "section.name" of the file (link addresses of the menu, the credits...),
    // which the start-up hands to the engine by name. The portal section never lands here.
    std::map<std::string, std::string> named;
};

inline constexpr const char* kSettingsFile = "swingmere.ini";

// Reads INI text over `base` (as plat::readIni reads it). Names outside a section are ignored;
// names the registry does not use itself are kept in `named`, except the portal's.
Settings parseSettings(std::string_view ini, Settings base = {});

// Overrides with the environment: a variable that is set wins, even when empty.
using EnvLookup = std::function<const char*(const char*)>;
Settings applyEnvironment(Settings settings, const EnvLookup& lookup);

// The settings file from the user data folder (absent: the defaults), then the process
// environment.
Settings loadSettings(plat::Platform& platform);

// The web addresses the link tables name, by setting name ("links.walkthrough"), each with a
// harmless default: a page of the reserved domain example.com named by its row
// ("https://example.com/walkthrough"). The settings file's [links] section replaces them.
const std::map<std::string, std::string>& defaultLinks();

}  // namespace registry
