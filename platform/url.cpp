/*
 * Checks an address by its scheme, characters and host, without parsing the rest.
 */
#include "platform/url.h"

namespace plat {

bool isSafeWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // Skips any user part, so "user@:80" is left with ":80" and refused for its missing host.
    if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

}  // namespace plat
