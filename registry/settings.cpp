/*
 * Gathers settings in layers, each overwriting the one before: built-in defaults, the file's text
 * through parseSettings(), then variables through applyEnvironment(). loadSettings() runs them in
 * that order, which is what lets the environment win. The default links stand apart and are not
 * merged here.
 */
#include "registry/settings.h"

#include <cstdlib>

#include "platform/ini_reader.h"
#include "platform/platform.h"

namespace registry {

namespace {

// An unrecognised name under "portal." matches no branch and is dropped, which keeps a mistyped
// key out of `named`. A name assigned twice keeps the later value.
void assign(Settings& s, std::string_view name, std::string value) {
    if (name == "portal.app_id")
        s.portalAppId = std::move(value);
    else if (name == "portal.key")
        s.portalKey = std::move(value);
    else if (name == "links.loading_screen")
        s.makerUrl = std::move(value);
    else if (name.substr(0, 7) != "portal.")
        s.named[std::string(name)] = std::move(value);
}

}  // namespace

Settings parseSettings(std::string_view ini, Settings base) {
    plat::readIni(
        ini, [&](std::string_view section, std::string_view name, std::string_view value) {
            if (section.empty() || name.empty()) return;
            assign(base, std::string(section) + "." + std::string(name), std::string(value));
        });
    return base;
}

Settings applyEnvironment(Settings settings, const EnvLookup& lookup) {
    // A null from the lookup means unset and leaves the earlier value; otherwise the text is
    // copied into the string at once.
    if (const char* v = lookup("SWINGMERE_PORTAL_ID")) settings.portalAppId = v;
    if (const char* v = lookup("SWINGMERE_PORTAL_KEY")) settings.portalKey = v;
    if (const char* v = lookup("SWINGMERE_MAKER_URL")) settings.makerUrl = v;
    return settings;
}

const std::map<std::string, std::string>& defaultLinks() {
    static const std::map<std::string, std::string> links = [] {
        std::map<std::string, std::string> m;
        for (const char* row : {"walkthrough", "main_site", "second_site", "cross1", "cross2",
                                "cross3", "social1", "social2", "music_author"})
            m[std::string("links.") + row] = std::string("https://example.com/") + row;
        return m;
    }();
    return links;
}

Settings loadSettings(plat::Platform& platform) {
    Settings s;
    if (auto text = platform.readData(kSettingsFile)) s = parseSettings(*text);
    return applyEnvironment(std::move(s), [](const char* name) { return std::getenv(name); });
}

}  // namespace registry
