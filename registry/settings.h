#pragma once
// Deployment settings: values that differ per deployment and so never live in code. They come
// from "swingmere.ini" in the user data folder, then from the environment, which wins. None of
// them is ever written to the trace log or the save.
#include <functional>
#include <string>
#include <string_view>

namespace plat {
class Platform;
}

namespace registry {

struct Settings {
    std::string portalAppId;  // [portal] app_id, SWINGMERE_PORTAL_ID
    std::string portalKey;    // [portal] key, SWINGMERE_PORTAL_KEY (a secret)
    std::string makerUrl =
        "https://example.com/maker";  // [links] loading_screen, SWINGMERE_MAKER_URL
};

inline constexpr const char* kSettingsFile = "swingmere.ini";

// Reads INI text over `base`: "[section]" lines, "name = value" lines, "#" or ";" comments.
// A value may be wrapped in double quotes. Names the game does not know are left alone (the
// same file may carry settings for other parts of the game).
Settings parseSettings(std::string_view ini, Settings base = {});

// Overrides with the environment: a variable that is set wins, even when empty.
using EnvLookup = std::function<const char*(const char*)>;
Settings applyEnvironment(Settings settings, const EnvLookup& lookup);

// The settings file from the user data folder (absent: the defaults), then the process
// environment.
Settings loadSettings(plat::Platform& platform);

}  // namespace registry
