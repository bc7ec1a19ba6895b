/*
 * Implements the dynamic value that scripts work with: conversions between kinds, strict and loose
 * equality, the map, and bounds-checked text and list helpers. A conversion that doesn't fit gives
 * a neutral result instead of throwing: NaN from number(), a null pointer from list() or map(), an
 * empty reference from actor(). Doubles that become integers go through boundedWhole(), because
 * casting NaN or an out-of-range double is undefined in C++.
 */
#include "engine/value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/actor.h"

namespace eng {

Actor* ActorRef::get() const {
    auto p = ptr.lock();
    // An actor object can outlast its life in the game while something else holds it, so existence
    // and live() are both tested.
    if (!p || !p->live()) return nullptr;
    return p.get();
}

bool ActorRef::operator==(const ActorRef& o) const {
    // Ordering by owner in both directions tests for the same control block. Unlike comparing
    // locked pointers, this still tells two different actors apart after both are gone.
    return !ptr.owner_before(o.ptr) && !o.ptr.owner_before(ptr) && generation == o.generation;
}

// Being noexcept lets a std::vector of values move its elements when it grows, where it would
// otherwise copy them.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;

Value Value::newList(List items) {
    return Value(std::make_shared<List>(std::move(items)));
}
Value Value::newMap() {
    return Value(std::make_shared<ValueMap>());
}

std::string numberText(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write as "-0".
    if (n == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    std::string s(buf, res.ptr);
    // Plain decimal for the magnitudes scripts meet (to_chars may pick exponent form).
    if (s.find('e') != std::string::npos && std::fabs(n) < 1e21 && std::fabs(n) >= 1e-6) {
        // The first precision that reads back as the same double wins: 1e-05 fails at 0 to 4
        // places and gives "0.00001" at 5. A number that needs more than 20 places keeps its
        // exponent form.
        for (int prec = 0; prec <= 20; ++prec) {
            std::snprintf(buf, sizeof buf, "%.*f", prec, n);
            if (std::strtod(buf, nullptr) == n) return buf;
        }
    }
    return s;
}

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Length of the longest decimal literal at the start of s (sign, digits, point, exponent).
size_t literalLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, ++digits;
    }
    // At least one digit is required, so "-" and "." are no numbers, while ".5" and "5." are.
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent counts only if a digit follows: "2e3" has length 3, but "2em" has length 1.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && std::isdigit((unsigned char)s[j])) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

double parseLiteral(std::string_view s) {
    // A string_view need not end in a null character, which strtod relies on, hence the copy.
    std::string t(s);
    return std::strtod(t.c_str(), nullptr);
}
}  // namespace

// The whole text must be a number apart from surrounding blanks: " 12 " gives 12, "12px" gives
// NaN, and blank text gives 0.
double textToNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
    if (s.empty()) return 0;
    if (s == "Infinity" || s == "+Infinity") return INFINITY;
    if (s == "-Infinity") return -INFINITY;
    size_t n = literalLength(s);
    // Checking the length first also rejects forms that strtod itself would accept, such as "0x10"
    // or "nan".
    if (n == 0 || n != s.size()) return NAN;
    return parseLiteral(s);
}

// Takes the number at the front and ignores the rest, so "12px" gives 12. Unlike textToNumber(),
// blank text gives NaN, and so does "Infinity".
double leadingNumber(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && isBlank(s[b])) ++b;
    s = s.substr(b);
    size_t n = literalLength(s);
    if (n == 0) return NAN;
    return parseLiteral(s.substr(0, n));
}

double roundHalfUp(double x) {
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return std::floor(x + 0.5);
}

std::int64_t boundedWhole(double x, std::int64_t lo, std::int64_t hi, std::int64_t ifNaN) {
    if (std::isnan(x)) return ifNaN;
    // Compared as doubles, before any conversion.
    if (x <= double(lo)) return lo;
    // A large `hi` may round up as a double: the greatest int64 becomes 2^63. Using >= here stops
    // x = 2^63, which the cast below couldn't represent. Values in between are cut towards zero,
    // 2.9 to 2 and -2.9 to -2.
    if (x >= double(hi)) return hi;
    return std::int64_t(x);
}

int boundedInt(double x) {
    return int(boundedWhole(x, INT_MIN, INT_MAX, 0));
}

long boundedIndex(double x) {
    const auto longest = std::int64_t(kLongestList);
    // NaN becomes -1, which listGet() and listSet() refuse like other negative indexes. A huge
    // index is clamped to kLongestList, which listSet() refuses too.
    return long(boundedWhole(x, -longest, longest, -1));
}

std::int64_t boundedMicros(double micros) {
    // Adding a half before the cut rounds a positive time to the nearest microsecond: 1500.6 gives
    // 1501. NaN becomes 0, so a task with a NaN delay is due at once.
    return boundedWhole(micros + 0.5, -kLongestMicros, kLongestMicros, 0);
}

std::string Value::text() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Kind::Number:
            return numberText(std::get<double>(v_));
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::List: {
            std::string out;
            bool first = true;
            for (const Value& item : *std::get<ListPtr>(v_)) {
                if (!first) out += ",";
                first = false;
                // Nested lists are joined with the same comma and no brackets, so a list of 1 and
                // the list 2, 3 reads "1,2,3".
                out += item.text();
            }
            return out;
        }
        case Kind::Map:
            return "[map]";
        case Kind::Actor:
            return "[actor]";
        case Kind::Object:
            return "[object]";
    }
    return "";
}

// Shared by number() and leadingNumber(), which differ only in the parser they pass for text.
// Lists, maps, actors and objects give NaN.
double Value::readNumber(double (*fromText)(std::string_view)) const {
    switch (kind()) {
        case Kind::Null:
            return 0;
        case Kind::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Number:
            return std::get<double>(v_);
        case Kind::Text:
            return fromText(std::get<std::string>(v_));
        default:
            return NAN;
    }
}

double Value::number() const {
    return readNumber(textToNumber);
}

double Value::leadingNumber() const {
    return readNumber(eng::leadingNumber);
}

bool Value::boolean() const {
    switch (kind()) {
        case Kind::Null:
            return false;
        case Kind::Bool:
            return std::get<bool>(v_);
        case Kind::Number: {
            double d = std::get<double>(v_);
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text:
            // Text is not read as a number here: "0" is true although the number 0 is false.
            return !std::get<std::string>(v_).empty() && std::get<std::string>(v_) != "false";
        case Kind::Actor:
            return std::get<ActorRef>(v_).live();
        default:
            // Lists, maps and objects are true even when empty.
            return true;
    }
}

ListPtr Value::list() const {
    return isList() ? std::get<ListPtr>(v_) : nullptr;
}
MapPtr Value::map() const {
    return isMap() ? std::get<MapPtr>(v_) : nullptr;
}
ActorRef Value::actor() const {
    return isActor() ? std::get<ActorRef>(v_) : ActorRef{};
}
ObjectPtr Value::object() const {
    return kind() == Kind::Object ? std::get<ObjectPtr>(v_) : nullptr;
}

bool Value::looseEquals(const Value& o) const {
    Kind a = kind(), b = o.kind();
    // Null equals nothing but null, even though number() reads it as 0.
    if (a == Kind::Null || b == Kind::Null) return a == b;
    // Two texts compare as text, so "1" and "1.0" differ, while the number 1 equals either of them
    // through the numeric branch below.
    if (a == Kind::Text && b == Kind::Text)
        return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    auto scalar = [](Kind k) { return k == Kind::Bool || k == Kind::Number || k == Kind::Text; };
    if (scalar(a) && scalar(b)) {
        double x = number(), y = o.number();
        return x == y;  // NaN equals nothing
    }
    return *this == o;
}

bool Value::operator==(const Value& o) const {
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Kind::Number:
            return std::get<double>(v_) == std::get<double>(o.v_);
        case Kind::Text:
            return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case Kind::List:
            // Lists, maps and objects compare by identity: two separate lists with the same items
            // are not equal.
            return std::get<ListPtr>(v_) == std::get<ListPtr>(o.v_);
        case Kind::Map:
            return std::get<MapPtr>(v_) == std::get<MapPtr>(o.v_);
        case Kind::Actor:
            return std::get<ActorRef>(v_) == std::get<ActorRef>(o.v_);
        case Kind::Object:
            return std::get<ObjectPtr>(v_) == std::get<ObjectPtr>(o.v_);
    }
    return false;
}

bool looseEq(const Value& a, const Value& b) {
    return a.looseEquals(b);
}

Value ValueMap::get(const std::string& key) const {
    // A linear search in insertion order. A missing key gives the same result as a stored null;
    // has() separates the two.
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return {};
}

bool ValueMap::has(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return true;
    return false;
}

void ValueMap::set(const std::string& key, Value v) {
    for (auto& e : entries_) {
        if (e.first == key) {
            // Replacing a value keeps the key's position, and set() thereby keeps keys unique,
            // which lets erase() stop at the first match.
            e.second = std::move(v);
            return;
        }
    }
    entries_.emplace_back(key, std::move(v));
}

bool ValueMap::erase(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::string textDropLast(const std::string& s, size_t n) {
    // `n` counts bytes, not characters: dropping 2 from "hello" leaves "hel", and dropping 5 or
    // more leaves "".
    return n >= s.size() ? "" : s.substr(0, s.size() - n);
}
std::string textDropFirst(const std::string& s, size_t n) {
    return n >= s.size() ? "" : s.substr(n);
}
std::string textSub(const std::string& s, size_t from, size_t count) {
    // substr throws when the start lies beyond the end, so that case is answered first; a `count`
    // that reaches too far is simply cut short.
    return from >= s.size() ? "" : s.substr(from, count);
}

Value listGet(const ListPtr& l, long index) {
    if (!l || index < 0 || size_t(index) >= l->size()) return {};
    return (*l)[size_t(index)];
}

void listSet(const ListPtr& l, long index, Value v) {
    if (!l || index < 0 || size_t(index) >= kLongestList) return;
    // Writing past the end grows the list: index 4 in a list of two makes it five long, with
    // default values at 2 and 3. Reading past the end in listGet() never grows it.
    if (size_t(index) >= l->size()) l->resize(size_t(index) + 1);
    (*l)[size_t(index)] = std::move(v);
}

}  // namespace eng
