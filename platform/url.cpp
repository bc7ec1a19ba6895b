/*
 * Tests a web address by its text alone and writes the log line for one that was not opened.
 */
#include "platform/url.h"

#include <cstdio>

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
    if (auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

std::string linkNotOpenedLine(std::string_view url, std::string_view reason) {
    std::string line = "link not opened: ";
    for (unsigned char c : url) {
        // Bytes from 0x80 up pass unchanged, so UTF-8 stays readable; a newline becomes "\x0A".
        if (c >= 0x20 && c != 0x7f) {
            line += char(c);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
        line += hex;
    }
    return line.append(" (").append(reason).append(")");
}

}  // namespace plat
