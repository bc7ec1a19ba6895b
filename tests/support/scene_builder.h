#pragma once
// Scene data and resource data written by tests in the shipped files' formats: fixture actor
// types with one placeholder animation each, and placed actors for a scene's "actors" list.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

using Json = nlohmann::json;

// Animations of one frame each, named and labelled `names`, all w x h (with a hit shape, when
// given, as the resource data write it).
inline Json animations(const std::vector<std::string>& names, int w, int h,
                       const Json& shape = nullptr) {
    Json anims = Json::array();
    for (size_t i = 0; i < names.size(); ++i) {
        Json a = {{"id", i},    {"name", names[i]}, {"label", names[i]}, {"frames", 1},
                  {"width", w}, {"height", h},      {"duration", 100}};
        if (!shape.is_null()) a["shape"] = shape;
        anims.push_back(a);
    }
    return anims;
}

// prefix + from, ..., prefix + to.
inline std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Adds to resource data `res` an actor type of no group and no behaviour, with its own sprite
// (id + 1) of these animations, and a physics body when given.
inline void addActorType(Json& res, int id, const std::string& name,
                         const std::vector<std::string>& anims, int w, int h,
                         const Json& physics = nullptr, const Json& shape = nullptr) {
    Json t = {{"id", id},
              {"name", name},
              {"sprite", id + 1},
              {"group", -1},
              {"behaviours", Json::array()}};
    if (!physics.is_null()) t["physics"] = physics;
    res["actorTypes"].push_back(t);
    res["sprites"].push_back(
        {{"id", id + 1}, {"kind", "piece"}, {"animations", animations(anims, w, h, shape)}});
}

// A placed actor carrying one behaviour with these values (values may hold {"actor": id}).
inline Json with(int type, double x, double y, const std::string& behaviour,
                 const Json& values = Json::object()) {
    return {{"type", type},
            {"x", x},
            {"y", y},
            {"behaviours", Json::array({Json{{"name", behaviour}, {"values", values}}})}};
}
inline Json plain(int type, double x, double y) {
    return {{"type", type}, {"x", x}, {"y", y}};
}
inline Json turned(Json placement, double angle) {
    placement["angle"] = angle;
    return placement;
}

}  // namespace testing_support
