/*
 * Checks and converts JSON in two stages. jsonNestingDepth() scans the raw text before a parser
 * can recurse into it; the field readers then work on the parsed tree. A member reader looks its
 * key up through find(), falls back to the default when nothing is there, and otherwise hands the
 * value to a checker such as asNumber() or asWhole(). The place text is extended on the way down,
 * so a BadField thrown deep in a tree still names the full path.
 */
#include "engine/json_fields.h"

#include <cmath>
#include <cstdint>

namespace eng {

int jsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Inside a string only its end matters, and a backslash shields the next character, so an
        // escaped quote does not close it. For {"a":[1,"]"]} the quoted bracket is skipped and the
        // result is 2.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                break;
            case ']':
            case '}':
                // Held at 0 so that stray closing brackets can't hide later nesting: "]][" gives
                // 1, where a negative count would give 0.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

namespace field {

namespace {

const char* kindOf(const DataJson& j) {
    switch (j.type()) {
        case DataJson::value_t::null:
            return "null";
        case DataJson::value_t::boolean:
            return "a boolean";
        case DataJson::value_t::string:
            return "a text";
        case DataJson::value_t::array:
            return "a list";
        case DataJson::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

[[noreturn]] void wrongKind(const DataJson& j, const std::string& place, const char* wanted) {
    throw BadField(place, std::string("not ") + wanted + " (" + kindOf(j) + ")");
}

// The one place where absent and null are made equal. A parent that is not an object also gives
// null, and so the default; call object() first where that must be an error. The pointer refers
// into obj and lasts only as long as that element does.
const DataJson* find(const DataJson& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

Value toValue(const DataJson& j, const std::string& place, int depth) {
    // The value itself counts as a level, plain numbers included: asValue() starts at 1, so an
    // item inside the 64th nested list is at 65 and throws.
    if (depth > kMaxJsonDepth) throw BadField(place, "nested too deep");
    switch (j.type()) {
        case DataJson::value_t::null:
            return Value();
        case DataJson::value_t::boolean:
            return Value(j.get<bool>());
        case DataJson::value_t::string:
            return Value(j.get<std::string>());
        case DataJson::value_t::array: {
            Value l = Value::newList();
            l.list()->reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                l.list()->push_back(toValue(j[i], item(place, i), depth + 1));
            return l;
        }
        case DataJson::value_t::object: {
            // Keys of a parsed object are distinct already.
            std::vector<std::pair<std::string, Value>> entries;
            entries.reserve(j.size());
            // nlohmann::json keeps object members sorted by key, so the entries arrive in key
            // order, not in the order of the text.
            for (auto it = j.begin(); it != j.end(); ++it)
                entries.emplace_back(it.key(),
                                     toValue(it.value(), member(place, it.key()), depth + 1));
            Value m = Value::newMap();
            m.map()->assign(std::move(entries));
            return m;
        }
        // A failed parse with exceptions turned off yields a discarded value; it is refused here
        // and never reaches the number case.
        case DataJson::value_t::binary:
        case DataJson::value_t::discarded:
            throw BadField(place, "not a value");
        default:
            // All numbers become doubles, so whole numbers beyond 2^53 may be rounded:
            // 9007199254740993 becomes 9007199254740992.
            return Value(asNumber(j, place));
    }
}

}  // namespace

std::string item(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

std::string member(const std::string& place, const std::string& key) {
    // At the top level the place is empty, and the key then stands alone without a leading dot.
    return place.empty() ? key : place + "." + key;
}

const DataJson& object(const DataJson& j, const std::string& place) {
    if (!j.is_object()) wrongKind(j, place, "an object");
    return j;
}

const DataJson& list(const DataJson& obj, const char* key, const std::string& place) {
    // Static because a reference to it is returned and must outlive the call.
    static const DataJson empty = DataJson::array();
    const DataJson* j = find(obj, key);
    if (!j) return empty;
    if (!j->is_array()) wrongKind(*j, member(place, key), "a list");
    return *j;
}

bool has(const DataJson& obj, const char* key) {
    return find(obj, key) != nullptr;
}

double number(const DataJson& obj, const char* key, double def, const std::string& place) {
    const DataJson* j = find(obj, key);
    return j ? asNumber(*j, member(place, key)) : def;
}

int whole(const DataJson& obj, const char* key, int def, const std::string& place, int min,
          int max) {
    const DataJson* j = find(obj, key);
    // The default is returned without a range check, so a caller can use a value outside [min,
    // max], such as -1 with a min of 0, to recognise an absent member.
    return j ? asWhole(*j, member(place, key), min, max) : def;
}

std::string text(const DataJson& obj, const char* key, const std::string& def,
                 const std::string& place) {
    const DataJson* j = find(obj, key);
    return j ? asText(*j, member(place, key)) : def;
}

bool flag(const DataJson& obj, const char* key, bool def, const std::string& place) {
    const DataJson* j = find(obj, key);
    if (!j) return def;
    // Nothing is coerced: 0, 1 and "true" are refused.
    if (!j->is_boolean()) wrongKind(*j, member(place, key), "true or false");
    return j->get<bool>();
}

double asNumber(const DataJson& j, const std::string& place) {
    // Tested first because get<double>() on another kind would throw the library's own exception,
    // which a handler for BadField does not catch.
    if (!j.is_number()) wrongKind(j, place, "a number");
    double d = j.get<double>();
    if (!std::isfinite(d)) throw BadField(place, "not a finite number");
    return d;
}

int asWhole(const DataJson& j, const std::string& place, int min, int max) {
    if (!j.is_number()) wrongKind(j, place, "a whole number");
    // The unsigned test must precede is_number_integer(), which is true for unsigned values as
    // well; read as signed, 18446744073709551615 would turn into -1 and could pass the range.
    if (j.is_number_unsigned()) {
        std::uint64_t n = j.get<std::uint64_t>();
        // The bounds are cast to unsigned only once their sign is known. With the range [-10, -1]
        // and the value 5, max < 0 refuses at once, whereas casting -1 would give a huge limit
        // that lets 5 through.
        if ((max < 0 || n > std::uint64_t(max)) || (min > 0 && n < std::uint64_t(min)))
            throw BadField(place, "out of range");
        return int(n);
    }
    if (j.is_number_integer()) {
        std::int64_t n = j.get<std::int64_t>();
        if (n < min || n > max) throw BadField(place, "out of range");
        return int(n);
    }
    double d = j.get<double>();
    // A number written with a fraction or exponent is accepted when its value is whole: 3.0 gives
    // 3 and 1e3 gives 1000, but 3.5 is refused.
    if (!std::isfinite(d) || d != std::floor(d)) throw BadField(place, "not a whole number");
    // Compared as doubles before any conversion: a cast of an out-of-range double is undefined.
    if (d < double(min) || d > double(max)) throw BadField(place, "out of range");
    return int(d);
}

std::string asText(const DataJson& j, const std::string& place) {
    if (!j.is_string()) wrongKind(j, place, "a text");
    return j.get<std::string>();
}

std::vector<double> asNumbers(const DataJson& j, size_t arity, const std::string& place) {
    if (!j.is_array() || j.size() != arity)
        throw BadField(place, "not a list of " + std::to_string(arity) + " numbers");
    std::vector<double> out;
    out.reserve(arity);
    for (size_t i = 0; i < arity; ++i) out.push_back(asNumber(j[i], item(place, i)));
    return out;
}

plat::Color asHexColour(const DataJson& j, const std::string& place) {
    if (!j.is_string()) wrongKind(j, place, "a colour \"#rrggbb\"");
    const std::string& s = j.get_ref<const std::string&>();
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The exact length check keeps the indexes 1 to 6 below within the string.
    if (s.size() != 7 || s[0] != '#') throw BadField(place, "not a colour \"#rrggbb\"");
    std::uint8_t rgb[3];
    for (int i = 0; i < 3; ++i) {
        // Each channel takes two digits, high one first. For "#ff8000" the second pass reads s[3]
        // and s[4], '8' and '0', giving 8 * 16 + 0 = 128, so the colour is 255, 128, 0.
        int hi = hex(s[size_t(1 + 2 * i)]), lo = hex(s[size_t(2 + 2 * i)]);
        if (hi < 0 || lo < 0) throw BadField(place, "not a colour \"#rrggbb\"");
        rgb[i] = std::uint8_t(hi * 16 + lo);
    }
    return plat::Color{rgb[0], rgb[1], rgb[2], 255};
}

Value asValue(const DataJson& j, const std::string& place) {
    return toValue(j, place, 1);
}

}  // namespace field

}  // namespace eng
