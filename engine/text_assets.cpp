/*
 * Prepares text: brings line ends to a single carriage return, picks out rows, and converts
 * between UTF-8, code points and an ASCII escape of "~x" with four hex digits. rows and row split
 * at the carriage return alone, so text with other line ends must pass through normaliseLineEnds
 * first.
 */
#include "engine/text_assets.h"

#include <cstdio>

namespace eng {

std::string normaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    // Drops a leading UTF-8 byte order mark, which would otherwise stick to the first row.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\r';
            // Takes the pair as one line end: "a\r\nb\nc" becomes "a\rb\rc".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += '\r';
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> rows(const std::string& text) {
    // Starts with one row, so empty text gives one empty row and "a\r" gives "a" and an empty row.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\r')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Walks to the row without splitting the rest: for "a\rb\rc" and index 1, start becomes 2, end is
// 3 and the result is "b". An index out of range gives the same empty string as an empty row.
std::string row(const std::string& text, long index) {
    if (index < 0) return "";
    long current = 0;
    size_t start = 0;
    while (current < index) {
        size_t cr = text.find('\r', start);
        if (cr == std::string::npos) return "";
        start = cr + 1;
        ++current;
    }
    size_t end = text.find('\r', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // The upper bits go into the lead byte and six into each byte after it: U+00E9 becomes C3
        // A9.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = (unsigned char)s[i + size_t(k)];
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is given up, so what follows is still read: E2 41 42 gives U+FFFD,
        // then "A" and "B".
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

std::string toCodePointForm(const std::string& s) {
    std::string out;
    for (char32_t cp : decodeUtf8(s)) {
        // U+00E9 becomes "~x00e9". Code points above U+FFFF do not fit four digits and stay as
        // UTF-8, as ASCII stays as it is.
        if (cp >= 0x80 && cp <= 0xFFFF) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "~x%04x", unsigned(cp));
            out += buf;
        } else {
            out += utf8(cp);
        }
    }
    return out;
}

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string fromCodePointForm(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // The length test makes sure that all four digits exist before they are read.
        if (s[i] == '~' && i + 5 < s.size() && s[i + 1] == 'x') {
            int v = 0;
            bool ok = true;
            for (int k = 2; k < 6; ++k) {
                int h = hexValue(s[i + size_t(k)]);
                if (h < 0) ok = false;
                v = v * 16 + (h < 0 ? 0 : h);
            }
            if (ok) {
                out += utf8(char32_t(v));
                // Five here and one from the loop step pass the six characters of the escape.
                i += 5;
                continue;
            }
        }
        // Anything that is not a complete escape is copied byte by byte, so UTF-8 text passes
        // through unchanged.
        out += s[i];
    }
    return out;
}

}  // namespace eng
