#include "engine/game_attributes.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/platform.h"

namespace eng {

// Ordered, so a map keeps its insertion order through a save and a load.
using json = nlohmann::ordered_json;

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

json toJson(const Value& v, bool& nonFinite) {
    switch (v.kind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return v.boolean();
        case Value::Kind::Number: {
            double d = v.number();
            if (!std::isfinite(d)) {
                nonFinite = true;
                return nullptr;
            }
            return d;
        }
        case Value::Kind::Text: return v.text();
        case Value::Kind::List: {
            json a = json::array();
            for (const Value& item : *v.list()) a.push_back(toJson(item, nonFinite));
            return a;
        }
        case Value::Kind::Map: {
            json o = json::object();
            for (const auto& [k, item] : v.map()->entries()) o[k] = toJson(item, nonFinite);
            return o;
        }
        default: return nullptr;  // actors and engine objects are never saved
    }
}

Value fromJson(const json& j) {
    switch (j.type()) {
        case json::value_t::boolean: return Value(j.get<bool>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return Value(j.get<double>());
        case json::value_t::string: return Value(j.get<std::string>());
        case json::value_t::array: {
            Value l = Value::newList();
            for (const auto& item : j) l.list()->push_back(fromJson(item));
            return l;
        }
        case json::value_t::object: {
            Value m = Value::newMap();
            for (auto it = j.begin(); it != j.end(); ++it) m.map()->set(it.key(), fromJson(it.value()));
            return m;
        }
        default: return Value();
    }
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
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return "boolean";
        case Value::Kind::Number: return "number";
        case Value::Kind::Text: return "text";
        case Value::Kind::List: return "list";
        case Value::Kind::Map: return "map";
        default: return "other";
    }
}

}  // namespace

std::string valueToJson(const Value& v) {
    bool nonFinite = false;
    return toJson(v, nonFinite).dump();
}

Value valueFromJson(const std::string& text, bool& ok) {
    json j = json::parse(text, nullptr, false);
    ok = !j.is_discarded();
    return ok ? fromJson(j) : Value();
}

bool GameAttributes::save(plat::Platform& platform, const std::function<void(const std::string&)>& trace) {
    json doc = json::object();
    for (const auto& [name, v] : values_) {
        if (v.isNull() || v.isActor() || v.kind() == Value::Kind::Object) continue;
        bool nonFinite = false;
        doc[name] = toJson(v, nonFinite);
        if (nonFinite) trace("save: a number that is not finite in " + name + " was written as null");
    }
    if (!platform.writeData(kSlotFile, doc.dump())) {
        trace("save: could not write the save slot; the previous save is kept");
        return false;
    }
    return true;
}

bool GameAttributes::load(plat::Platform& platform, const std::function<void(const std::string&)>& trace) {
    auto text = platform.readData(kSlotFile);
    if (!text) return false;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::string aside = platform.moveDataAside(kSlotFile);
        trace("load: the save slot is not readable" +
              (aside.empty() ? std::string() : "; kept aside as " + aside));
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        Value v = fromJson(it.value());
        Value::Kind want = expectedKind(schema_, it.key());
        if (want != Value::Kind::Null && v.kind() != want) {
            trace("load: " + it.key() + " should be a " + kindName(want) + " but the save holds a " +
                  kindName(v.kind()) + "; the current value is kept");
            continue;
        }
        values_[it.key()] = std::move(v);
    }
    return true;
}

}  // namespace eng
