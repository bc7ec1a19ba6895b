/*
 * String helpers for text assets: line-end normalisation, splitting into rows, and conversion
 * between UTF-8 and the "~x" notation. The row functions split at CR alone, so text has to pass
 * through normaliseLineEnds() first, or an LF would stay inside a row. rows() and row() agree on
 * the count: "a\rb\r" has three rows, the last one empty.
 */
#include "engine/text_assets.h"

#include <cstdio>

#include "platform/utf8.h"

namespace eng {

std::string normaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\r';
            // The LF of a CR LF pair is swallowed, so "a\r\n\nb" becomes "a\r\rb" and the blank
            // line survives.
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
    // Starting with one row means that empty text yields one empty row, not none.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\r')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string row(const std::string& text, long index) {
    if (index < 0) return "";
    long current = 0;
    size_t start = 0;
    while (current < index) {
        size_t cr = text.find('\r', start);
        // A missing row and an empty one both give "", so the result can't be used to detect the
        // end.
        if (cr == std::string::npos) return "";
        start = cr + 1;
        ++current;
    }
    size_t end = text.find('\r', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string toCodePointForm(const std::string& s) {
    std::string out;
    for (char32_t cp : plat::decodeUtf8(s)) {
        // U+00E9 becomes "~x00e9". Code points above U+FFFF don't fit in four digits and stay as
        // UTF-8.
        if (cp >= 0x80 && cp <= 0xFFFF) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "~x%04x", unsigned(cp));
            out += buf;
        } else {
            out += plat::utf8(cp);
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
        // The length test guarantees that all six characters of the notation are present before
        // the digits are read.
        if (s[i] == '~' && i + 5 < s.size() && s[i + 1] == 'x') {
            int v = 0;
            bool ok = true;
            for (int k = 2; k < 6; ++k) {
                int h = hexValue(s[i + size_t(k)]);
                if (h < 0) ok = false;
                v = v * 16 + (h < 0 ? 0 : h);
            }
            if (ok) {
                out += plat::utf8(char32_t(v));
                i += 5;
                continue;
            }
        }
        // After a bad digit only the "~" is copied here and scanning resumes at the "x", so
        // "~x00g1" comes out unchanged.
        out += s[i];
    }
    return out;
}

}  // namespace eng
