/*
 * Fills a settings struct from INI text through two tables that map a dotted name to a field, one
 * for strings and one for booleans. The struct starts out with its defaults and each entry read
 * either overwrites one field or produces a message, so a partial file is enough. Loading reads
 * the file and hands its text to the parser, with the platform's trace as the reporter.
 */
#include "wrapper/host_settings.h"

#include <map>

#include "platform/ini_reader.h"
#include "platform/platform.h"

namespace wrapper {

namespace {

// The match is exact and case-sensitive: "True" returns false and leaves `out` untouched, so the
// caller's earlier value survives.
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
    // Both tables point into the local `s`, so they must not outlive this call.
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
        // Calling an empty std::function would throw.
        if (problem) problem(what);
    };

    plat::readIni(ini, [&](std::string_view section, std::string_view key, std::string_view value) {
        // Section "ads" with key "supported" gives "ads.supported".
        std::string name = std::string(section) + "." + std::string(key);
        if (auto t = texts.find(name); t != texts.end()) {
            *t->second = std::string(value);
        } else if (auto f = flags.find(name); f != flags.end()) {
            if (!parseBool(value, *f->second))
                report(name + " is neither true nor false; keeping " +
                       (*f->second ? "true" : "false"));
        } else {
            report("unknown setting " + name);
        }
    });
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
