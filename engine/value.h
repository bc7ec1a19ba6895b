#pragma once
// The scripts' loosely typed value: unset, boolean, number, text, list, map, actor or object
// handle. Lists and maps are held by reference: copying a Value shares the container, so a
// list emptied and refilled in place stays the same list for everyone who holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Value;
class Actor;
class ValueMap;

using List = std::vector<Value>;
using ListPtr = std::shared_ptr<List>;
using MapPtr = std::shared_ptr<ValueMap>;

// A reference to an actor that can always be asked whether the actor is still live.
struct ActorRef {
    std::weak_ptr<Actor> ptr;
    std::uint64_t generation = 0;
    Actor* get() const;  // null unless live
    bool live() const { return get() != nullptr; }
    explicit operator bool() const { return live(); }
    Actor* operator->() const { return get(); }
    bool operator==(const ActorRef& o) const;
};

// Any other engine object a script keeps (a joint, a picture); compared by identity.
using ObjectPtr = std::shared_ptr<void>;

class Value {
  public:
    enum class Kind { Null, Bool, Number, Text, List, Map, Actor, Object };

    Value() = default;
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;
    // The moves are out of line: GCC 12 at -O3 under ASan, inlining the move of a value whose
    // kind it knows (`x = true`), takes the text it may hold for uninitialised.
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(double(n)) {}
    Value(long n) : v_(double(n)) {}
    Value(long long n) : v_(double(n)) {}
    Value(unsigned n) : v_(double(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(ListPtr l) : v_(std::move(l)) {}
    Value(MapPtr m) : v_(std::move(m)) {}
    Value(ActorRef a) : v_(std::move(a)) {}
    Value(ObjectPtr o) : v_(std::move(o)) {}

    static Value newList(List items = {});
    static Value newMap();

    Kind kind() const { return Kind(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isActor() const { return kind() == Kind::Actor; }

    // Readings. text(): the text of any value (numbers in shortest form, "true"/"false",
    // "null", lists joined by ","). number(): whole-text conversion (loose equality's rule).
    // leadingNumber(): the longest leading decimal literal ("3x" is 3), NaN when none.
    std::string text() const;
    double number() const;
    double leadingNumber() const;
    bool boolean() const;  // true, non-zero numbers, non-empty texts, containers, live actors

    // Container access; an empty pointer when the value is not of that kind.
    ListPtr list() const;
    MapPtr map() const;
    ActorRef actor() const;
    ObjectPtr object() const;

    // Loose equality: 2 == "2", unset only equals unset, containers by identity.
    bool looseEquals(const Value& other) const;
    // Strict identity of kind and content (containers by identity).
    bool operator==(const Value& other) const;

  private:
    // The number of any value, a text read by `fromText`.
    double readNumber(double (*fromText)(std::string_view)) const;

    std::variant<std::monostate, bool, double, std::string, ListPtr, MapPtr, ActorRef, ObjectPtr>
        v_;
};

bool looseEq(const Value& a, const Value& b);

// String-keyed map that keeps insertion order.
class ValueMap {
  public:
    Value get(const std::string& key) const;  // unset when absent
    bool has(const std::string& key) const;
    void set(const std::string& key, Value v);
    bool erase(const std::string& key);
    void clear() { entries_.clear(); }
    // Replaces every entry at once, in the order given; the keys must be distinct. A loader
    // builds a large map this way in linear time, where set() one by one would be quadratic.
    void assign(std::vector<std::pair<std::string, Value>> distinctEntries) {
        entries_ = std::move(distinctEntries);
    }
    size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, Value>> entries_;
};

// Numbers as the scripts print them: shortest round-trip form, "NaN", "Infinity".
std::string numberText(double n);
// Whole-text conversion: blanks trimmed, "" is 0, otherwise one decimal literal or NaN.
double textToNumber(std::string_view s);
// Longest leading decimal literal after blanks, or NaN.
double leadingNumber(std::string_view s);
// floor(x + 0.5), the scripts' rounding.
double roundHalfUp(double x);

// No save slot could hold a longer list.
constexpr size_t kLongestList = size_t(1) << 19;

// A number from a save or a script as a whole number in [lo, hi]: truncated toward zero and held
// at the ends, NaN as `ifNaN`. Such a number can be anything, and converting one that does not
// fit is undefined.
std::int64_t boundedWhole(double x, std::int64_t lo, std::int64_t hi, std::int64_t ifNaN);
// An int (NaN as 0).
int boundedInt(double x);
// A position in a list, within +-kLongestList so a step from it stays a long; NaN is -1, which
// reads as nothing there.
long boundedIndex(double x);
// The longest wait or fade the clock takes: far beyond any play, yet a time plus it, or minus
// it, stays within the clock's range.
constexpr std::int64_t kLongestMicros = INT64_MAX / 4;
// A duration in microseconds, rounded half up, held within +-kLongestMicros (NaN as 0).
std::int64_t boundedMicros(double micros);

// Safe text and list helpers: cuts past the end give "", missing entries read unset,
// writes past the end extend the list.
std::string textDropLast(const std::string& s, size_t n);
std::string textDropFirst(const std::string& s, size_t n);
std::string textSub(const std::string& s, size_t from, size_t count);
Value listGet(const ListPtr& l, long index);
// A write at kLongestList or beyond is dropped: a number would choose how much the list takes.
void listSet(const ListPtr& l, long index, Value v);

}  // namespace eng
