#include "engine/game_attributes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/json_fields.h"
#include "platform/platform.h"

namespace eng {

// Scalars and the parser's events only: documents are never built, so the cost of a load or a
// save is linear in the slot's size and maps keep their insertion order.
using json = nlohmann::json;

namespace {

// A copy that shares no container with the original, so no run changes the schema's values.
Value freshCopy(const Value& v) {
    if (v.isList()) {
        Value l = Value::newList();
        for (const Value& item : *v.list()) l.list()->push_back(freshCopy(item));
        return l;
    }
    if (v.isMap()) {
        Value m = Value::newMap();
        for (const auto& [k, item] : v.map()->entries()) m.map()->set(k, freshCopy(item));
        return m;
    }
    return v;
}

}  // namespace

GameAttributes::GameAttributes(AttributeSchema schema) : schema_(std::move(schema)) {
    for (const AttributeRule& rule : schema_)
        if (!rule.start.isNull() && !rule.name.empty() && rule.name.back() != '*')
            values_[rule.name] = freshCopy(rule.start);
}

Value GameAttributes::get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Value() : it->second;
}

bool GameAttributes::has(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && !it->second.isNull();
}

namespace {

// Writes values as JSON text in one pass, in the order they hold (maps keep insertion order).
// A container inside itself, or nested beyond what a load accepts, is written as null; the
// writing stops once the text passes `cap`.
class JsonWriter {
  public:
    explicit JsonWriter(size_t cap) : cap_(cap) {}

    // depth: the nesting level the value stands at (1 for the document itself).
    void write(const Value& v, int depth) {
        if (overCap()) return;
        switch (v.kind()) {
            case Value::Kind::Bool:
                out_ += v.boolean() ? "true" : "false";
                return;
            case Value::Kind::Number: {
                double d = v.number();
                if (!std::isfinite(d)) {
                    nonFinite = true;
                    out_ += "null";
                } else {
                    out_ += json(d).dump();  // the library's shortest round-trip form
                }
                return;
            }
            case Value::Kind::Text:
                writeString(v.text());
                return;
            case Value::Kind::List:
            case Value::Kind::Map:
                break;
            default:
                out_ += "null";
                return;  // actors and engine objects are never saved
        }
        const void* container = v.isList() ? static_cast<const void*>(v.list().get())
                                           : static_cast<const void*>(v.map().get());
        if (depth > kMaxJsonDepth ||
            std::find(path_.begin(), path_.end(), container) != path_.end()) {
            tooDeep = true;
            out_ += "null";
            return;
        }
        path_.push_back(container);
        bool first = true;
        if (v.isList()) {
            out_ += '[';
            for (const Value& item : *v.list()) {
                if (overCap()) break;
                if (!first) out_ += ',';
                first = false;
                write(item, depth + 1);
            }
            out_ += ']';
        } else {
            out_ += '{';
            for (const auto& [k, item] : v.map()->entries()) {
                if (overCap()) break;
                if (!first) out_ += ',';
                first = false;
                writeString(k);
                out_ += ':';
                write(item, depth + 1);
            }
            out_ += '}';
        }
        path_.pop_back();
    }

    void writeString(const std::string& s) {
        // Bytes that are not UTF-8 are written as U+FFFD rather than failing the whole save.
        out_ += json(s).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    void raw(char c) { out_ += c; }
    bool overCap() const { return out_.size() > cap_; }
    std::string& text() { return out_; }

    bool nonFinite = false;
    bool tooDeep = false;

  private:
    size_t cap_;
    std::string out_;
    std::vector<const void*> path_;  // the containers being written, outermost first
};

// Builds a Value straight from the parser's events, without a document in between: keys go
// into a hash index while their map is open, so a map of n keys costs O(n), not O(n^2). A key
// given twice keeps its first place and takes the last value, as the library's own reading
// does.
class ValueBuilder {
  public:
    bool null() { return add(Value()); }
    bool boolean(bool b) { return add(Value(b)); }
    bool number_integer(json::number_integer_t n) { return add(Value(double(n))); }
    bool number_unsigned(json::number_unsigned_t n) { return add(Value(double(n))); }
    bool number_float(json::number_float_t d, const json::string_t&) { return add(Value(d)); }
    bool string(json::string_t& s) { return add(Value(std::move(s))); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(true); }
    bool key(json::string_t& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        Value m = Value::newMap();
        m.map()->assign(std::move(f.entries));
        return add(std::move(m));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        return add(Value::newList(std::move(f.items)));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    Value result;

  private:
    struct Frame {
        bool isMap = false;
        std::vector<Value> items;
        std::vector<std::pair<std::string, Value>> entries;
        std::unordered_map<std::string, size_t> index;
        std::string key;
    };

    bool open(bool isMap) {
        if (int(stack_.size()) >= kMaxJsonDepth) return false;  // the caller checked; kept safe
        stack_.emplace_back();
        stack_.back().isMap = isMap;
        return true;
    }
    bool add(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& f = stack_.back();
        if (!f.isMap) {
            f.items.push_back(std::move(v));
            return true;
        }
        auto [it, inserted] = f.index.try_emplace(f.key, f.entries.size());
        if (inserted)
            f.entries.emplace_back(std::move(f.key), std::move(v));
        else
            f.entries[it->second].second = std::move(v);
        return true;
    }

    std::vector<Frame> stack_;
};

// Parses JSON text into a Value; false when malformed or nested deeper than we accept.
bool parseValue(const std::string& text, Value& out) {
    if (jsonNestingDepth(text) > kMaxJsonDepth) return false;
    ValueBuilder builder;
    if (!json::sax_parse(text, &builder)) return false;
    out = std::move(builder.result);
    return true;
}

bool covers(const std::string& rule, const std::string& name) {
    if (!rule.empty() && rule.back() == '*')
        return name.compare(0, rule.size() - 1, rule, 0, rule.size() - 1) == 0;
    return rule == name;
}

// The kind the schema gives a name; Null means any.
Value::Kind expectedKind(const AttributeSchema& schema, const std::string& name) {
    for (const AttributeRule& rule : schema)
        if (covers(rule.name, name)) return rule.kind;
    return Value::Kind::Null;
}

const char* kindName(Value::Kind k) {
    switch (k) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return "boolean";
        case Value::Kind::Number:
            return "number";
        case Value::Kind::Text:
            return "text";
        case Value::Kind::List:
            return "list";
        case Value::Kind::Map:
            return "map";
        default:
            return "other";
    }
}

}  // namespace

std::string valueToJson(const Value& v) {
    JsonWriter w(SIZE_MAX);
    w.write(v, 1);
    return std::move(w.text());
}

Value valueFromJson(const std::string& text, bool& ok) {
    Value v;
    ok = parseValue(text, v);
    return v;
}

std::optional<std::string> GameAttributes::slotText(
    const std::function<void(const std::string&)>& trace) const {
    JsonWriter w(kMaxSlotBytes);
    w.raw('{');
    bool first = true;
    for (const auto& [name, v] : values_) {
        if (v.isNull() || v.isActor() || v.kind() == Value::Kind::Object) continue;
        if (!first) w.raw(',');
        first = false;
        w.writeString(name);
        w.raw(':');
        w.nonFinite = w.tooDeep = false;
        w.write(v, 2);
        if (w.nonFinite)
            trace("save: a number that is not finite in " + name + " was written as null");
        if (w.tooDeep)
            trace("save: " + name + " holds a list or map inside itself or nested deeper than " +
                  std::to_string(kMaxJsonDepth) + " levels; written as null there");
        if (w.overCap()) break;
    }
    w.raw('}');
    // A load would refuse a larger slot, so writing it would cost the player the last good save.
    if (w.overCap()) {
        trace("save: the game state is larger than the save slot's limit of " +
              std::to_string(kMaxSlotBytes) + " bytes; the previous save is kept");
        return std::nullopt;
    }
    return w.text();
}

bool GameAttributes::saveNow(plat::Platform& platform,
                             const std::function<void(const std::string&)>& trace) {
    const std::optional<std::string> text = slotText(trace);
    if (!text) return false;
    if (!platform.writeData(kSlotFile, *text)) {
        trace(kSaveFailed);
        return false;
    }
    return true;
}

bool GameAttributes::load(plat::Platform& platform,
                          const std::function<void(const std::string&)>& trace) {
    auto text = platform.readData(kSlotFile);
    if (!text) return false;
    // The limits are checked on the text before any parsing: a file far larger or deeper than
    // any save the game writes is refused whole, in time linear in its size.
    std::string refused;
    Value doc;
    if (text->size() > kMaxSlotBytes)
        refused = "larger than " + std::to_string(kMaxSlotBytes) + " bytes (" +
                  std::to_string(text->size()) + ")";
    else if (jsonNestingDepth(*text) > kMaxJsonDepth)
        refused = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    else if (!parseValue(*text, doc) || !doc.isMap())
        refused = "not readable";
    if (!refused.empty()) {
        std::string aside = platform.moveDataAside(kSlotFile);
        trace("load: the save slot is " + refused +
              (aside.empty() ? std::string() : "; kept aside as " + aside));
        return false;
    }
    for (auto& [name, v] : doc.map()->entries()) {
        Value::Kind want = expectedKind(schema_, name);
        if (want != Value::Kind::Null && v.kind() != want) {
            trace("load: " + name + " should be a " + kindName(want) + " but the save holds a " +
                  kindName(v.kind()) + "; the current value is kept");
            continue;
        }
        values_[name] = v;
    }
    return true;
}

}  // namespace eng
