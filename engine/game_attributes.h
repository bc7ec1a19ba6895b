#pragma once
// The game attributes: name -> Value, owned for the whole run, and the save slot "mySave"
// (a JSON file in the user data folder, written atomically, loaded with type checks).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"

namespace plat {
class Platform;
}

namespace eng {

// One attribute the game declares: the kind a saved value must have to be loaded (Null: any)
// and the value it starts with (unset: none). A name ending in '*' covers every name that
// begins with what comes before it; the first rule that covers a name gives its kind.
struct AttributeRule {
    std::string name;
    Value::Kind kind = Value::Kind::Null;
    Value start;
};
using AttributeSchema = std::vector<AttributeRule>;

class GameAttributes {
  public:
    // The schema's start values, in fresh containers, before any load.
    explicit GameAttributes(AttributeSchema schema = {});

    Value get(const std::string& name) const;  // unset when absent
    Value& ref(const std::string& name) { return values_[name]; }
    void set(const std::string& name, Value v) { values_[name] = std::move(v); }
    bool has(const std::string& name) const;
    const std::map<std::string, Value>& all() const { return values_; }

    // The slot's text: every set attribute (a non-finite number as null, with a trace line);
    // nothing, with a trace line, when it would be larger than a load accepts.
    std::optional<std::string> slotText(const std::function<void(const std::string&)>& trace) const;
    // Writes every set attribute to the slot at once; false (and a trace line) on failure. Play
    // saves through Engine::save, which writes on the writer thread.
    bool saveNow(plat::Platform& platform, const std::function<void(const std::string&)>& trace);
    // Replaces each stored attribute with a new value, kinds checked; a malformed file is set
    // aside. Returns false when nothing was loaded.
    bool load(plat::Platform& platform, const std::function<void(const std::string&)>& trace);

    static constexpr const char* kSlotFile = "mySave.json";
    // A real save holds about 1.2 KB; a slot beyond this is refused on load and never written.
    static constexpr size_t kMaxSlotBytes = size_t(1) << 20;
    static constexpr const char* kSaveFailed =
        "save: could not write the save slot; the previous save is kept";

  private:
    AttributeSchema schema_;
    std::map<std::string, Value> values_;
};

// JSON for values (lists, maps and texts as they are; actors and objects as null, and so is a
// container inside itself or nested deeper than kMaxJsonDepth).
std::string valueToJson(const Value& v);
// A value from JSON text (objects become maps, arrays lists); false in `ok` when malformed or
// nested deeper than kMaxJsonDepth.
Value valueFromJson(const std::string& json, bool& ok);

}  // namespace eng
