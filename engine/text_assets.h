#pragma once
// Text-file rules: line ends normalised to one carriage return, rows from 0, and the code-point
// notation "~x" + four hex digits.
#include <string>
#include <vector>

namespace eng {

// Every CR LF, LF or CR becomes one CR; a leading byte-order mark is dropped.
std::string normaliseLineEnds(const std::string& text);
// Row i of a text split at CR; "" past the end.
std::string row(const std::string& text, long index);
std::vector<std::string> rows(const std::string& text);
// Characters U+0080..U+FFFF to "~x" + 4 lower-case hex digits; ASCII and the rest unchanged.
std::string toCodePointForm(const std::string& utf8);
// "~x" + 4 hex digits (either case) back to UTF-8; other "~" stay.
std::string fromCodePointForm(const std::string& text);

}  // namespace eng
