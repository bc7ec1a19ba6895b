#include "wrapper/host_settings.h"

#include <map>

#include "platform/platform.h"

namespace wrapper {

namespace {

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

bool parseBool(std::string_view v, bool& out) {
    if (v == "true" || v == "1" || v == "yes") {
        out = true;
        return true;
    }
    if (v == "false" || v == "0" || v == "no") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

HostSettings parseHostSettings(std::string_view ini,
                               const std::function<void(const std::string&)>& problem) {
    HostSettings s;
    const std::map<std::string, std::string*, std::less<>> texts{
        {"ads.banner_unit", &s.bta},
        {"ads.interstitial_unit", &s.ita},
        {"push.app_id", &s.pushAppId},
        {"push.project_number", &s.pushProjectNumber},
        {"network.probe_address", &s.probeAddress},
        {"links.developer1", &s.developerPage1},
        {"links.developer2", &s.developerPage2},
        {"links.video", &s.videoPage},
    };
    const std::map<std::string, bool*, std::less<>> flags{
        {"ads.supported", &s.adsSupported},
        {"push.supported", &s.pushSupported},
        {"push.available", &s.pushAvailable},
        {"network.reachable", &s.reachable},
    };
    auto report = [&](const std::string& what) {
        if (problem) problem(what);
    };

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
        std::string name = section + "." + std::string(trim(line.substr(0, eq)));
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (auto t = texts.find(name); t != texts.end()) {
            *t->second = std::string(value);
        } else if (auto f = flags.find(name); f != flags.end()) {
            if (!parseBool(value, *f->second))
                report(name + " is neither true nor false; keeping " +
                       (*f->second ? "true" : "false"));
        } else {
            report("unknown setting " + name);
        }
    }
    return s;
}

HostSettings loadHostSettings(plat::Platform& platform) {
    auto text = platform.readData(kHostSettingsFile);
    if (!text) return {};
    return parseHostSettings(*text, [&](const std::string& what) {
        platform.trace(std::string(kHostSettingsFile) + ": " + what);
    });
}

}  // namespace wrapper
