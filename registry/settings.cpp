#include "registry/settings.h"

#include <cstdlib>

#include "platform/platform.h"

namespace registry {

namespace {

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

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
    std::string section;
    while (!ini.empty()) {
        size_t end = ini.find('\n');
        std::string_view line = trim(ini.substr(0, end));
        ini = end == std::string_view::npos ? std::string_view{} : ini.substr(end + 1);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            if (line.back() == ']') section = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view name = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (section.empty() || name.empty()) continue;
        assign(base, section + "." + std::string(name), std::string(value));
    }
    return base;
}

Settings applyEnvironment(Settings settings, const EnvLookup& lookup) {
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
