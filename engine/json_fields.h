#pragma once
// Reading JSON we did not write ourselves this run (the save slot, the data files): a nesting
// check made before any parser sees the text, and checked readers for data-file fields. A field
// of the wrong kind, a number out of range or a point of the wrong arity throws BadField, which
// names the place ("layers[1].background") and the cause ("not a whole number"); a loader
// catches it per element, so one bad element is dropped alone and the rest stays.
#include <climits>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"
#include "platform/display_list.h"

namespace eng {

// Deepest nesting of lists and objects we accept anywhere; a real save holds 3 levels.
constexpr int kMaxJsonDepth = 64;

// The deepest nesting of [ and { in the text, strings skipped; linear, no recursion. Only the
// brackets are counted, so malformed text still gets a number and is left to the parser.
int jsonNestingDepth(std::string_view text);

using DataJson = nlohmann::json;

class BadField : public std::runtime_error {
  public:
    BadField(const std::string& place, const std::string& cause)
        : std::runtime_error(place + ": " + cause) {}
};

namespace field {

// "layers" + 1 -> "layers[1]"; "layers[1]" + "background" -> "layers[1].background".
std::string item(const std::string& place, size_t index);
std::string member(const std::string& place, const std::string& key);

// The element itself, which must be an object.
const DataJson& object(const DataJson& j, const std::string& place);
// The member's list; an empty one when absent or null.
const DataJson& list(const DataJson& obj, const char* key, const std::string& place);
// True when obj has the member and it is not null.
bool has(const DataJson& obj, const char* key);

// Member readers: absent or null gives `def`; any other kind than the one asked throws.
double number(const DataJson& obj, const char* key, double def, const std::string& place);
int whole(const DataJson& obj, const char* key, int def, const std::string& place,
          int min = INT_MIN, int max = INT_MAX);
std::string text(const DataJson& obj, const char* key, const std::string& def,
                 const std::string& place);
bool flag(const DataJson& obj, const char* key, bool def, const std::string& place);

// The value itself: a finite number; a whole number in [min, max].
double asNumber(const DataJson& j, const std::string& place);
int asWhole(const DataJson& j, const std::string& place, int min = INT_MIN, int max = INT_MAX);
std::string asText(const DataJson& j, const std::string& place);
// Exactly `arity` finite numbers: a point [x, y], a box [x, y, w, h].
std::vector<double> asNumbers(const DataJson& j, size_t arity, const std::string& place);
// "#rrggbb", six hex digits; opaque.
plat::Color asHexColour(const DataJson& j, const std::string& place);
// A script value: objects become maps, arrays lists; non-finite numbers are refused.
Value asValue(const DataJson& j, const std::string& place);

}  // namespace field

}  // namespace eng
