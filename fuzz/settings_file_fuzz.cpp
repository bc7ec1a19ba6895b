// The settings file (swingmere.ini in the user data folder): any text reads to some settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "registry/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view ini(reinterpret_cast<const char*>(data), size);
    registry::Settings s = registry::parseSettings(ini);
    // Settings that set something.
    fuzz::count(!s.named.empty() || !s.portalKey.empty() || !s.portalAppId.empty());
    // The portal's section is read into its own fields only, never handed on by name.
    for (const auto& [name, value] : s.named) {
        FUZZ_CHECK(name.rfind("portal.", 0) != 0);
        FUZZ_CHECK(name.find('.') != std::string::npos);
        FUZZ_CHECK(value.size() <= size);
    }
    // Reading the same text over what it gave changes nothing.
    registry::Settings again = registry::parseSettings(ini, s);
    FUZZ_CHECK(again.named == s.named && again.portalKey == s.portalKey &&
               again.portalAppId == s.portalAppId && again.makerUrl == s.makerUrl);
    return 0;
}
