#include "engine/scene_data.h"

#include <nlohmann/json.hpp>

#include "engine/game_attributes.h"

namespace eng {

using nlohmann::json;

bool RegionData::contains(double px, double py) const {
    if (isBox) return px >= x && px < x + w && py >= y && py < y + h;
    // Even-odd rule.
    bool inside = false;
    size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        auto [xi, yi] = polygon[i];
        auto [xj, yj] = polygon[j];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

namespace {

Value toValue(const json& j) {
    bool ok = true;
    return valueFromJson(j.dump(), ok);
}

plat::Color parseColor(const std::string& s) {
    plat::Color c;
    if (s.size() == 7 && s[0] == '#') {
        unsigned v = unsigned(std::stoul(s.substr(1), nullptr, 16));
        c.r = std::uint8_t(v >> 16);
        c.g = std::uint8_t(v >> 8);
        c.b = std::uint8_t(v);
    }
    return c;
}

BehaviourData parseBehaviour(const json& b, const std::string& where, std::vector<std::string>& errors) {
    BehaviourData d;
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
        errors.push_back(where + ": a behaviour without a name");
        return d;
    }
    d.name = b["name"].get<std::string>();
    if (auto it = b.find("values"); it != b.end()) {
        if (!it->is_object()) {
            errors.push_back(where + ": values of " + d.name + " are not an object");
        } else {
            for (auto v = it->begin(); v != it->end(); ++v) {
                if (v.value().is_object() && v.value().contains("actor"))
                    d.actorValues.emplace_back(v.key(), v.value()["actor"].get<std::string>());
                else
                    d.values.emplace_back(v.key(), toValue(v.value()));
            }
        }
    }
    return d;
}

}  // namespace

SceneData SceneData::parse(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
    SceneData d;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return d;
    }
    auto num = [&](const json& j, const char* key, double def) {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_number()) {
            errors.push_back(file + ": " + key + " is not a number");
            return def;
        }
        return it->get<double>();
    };
    try {
    d.id = int(num(doc, "id", 0));
    d.name = doc.value("name", "");
    d.width = int(num(doc, "width", 800));
    d.height = int(num(doc, "height", 480));
    if (auto it = doc.find("background"); it != doc.end() && it->is_string()) d.background = parseColor(*it);
    if (auto it = doc.find("gravity"); it != doc.end() && it->is_array() && it->size() == 2) {
        d.gravityX = (*it)[0].get<double>();
        d.gravityY = (*it)[1].get<double>();
    }
    if (auto it = doc.find("tile"); it != doc.end() && it->is_array() && it->size() == 2) {
        d.tileW = (*it)[0].get<int>();
        d.tileH = (*it)[1].get<int>();
    }
    int li = 0;
    for (const auto& l : doc.value("layers", json::array())) {
        std::string where = file + ": layer " + std::to_string(li++);
        LayerData ld;
        ld.name = l.value("name", "");
        ld.hidden = l.value("hidden", false);
        if (l.contains("background")) {
            ld.isBackground = true;
            ld.backgroundId = l["background"].get<int>();
        } else if (l.contains("id")) {
            ld.id = l["id"].get<int>();
        } else {
            errors.push_back(where + ": neither a background nor an actor layer");
            continue;
        }
        d.layers.push_back(ld);
    }
    int ri = 0;
    for (const auto& r : doc.value("regions", json::array())) {
        std::string where = file + ": region " + std::to_string(ri++);
        RegionData rd;
        if (r.contains("box") && r["box"].is_array() && r["box"].size() == 4) {
            rd.x = r["box"][0].get<double>();
            rd.y = r["box"][1].get<double>();
            rd.w = r["box"][2].get<double>();
            rd.h = r["box"][3].get<double>();
        } else if (r.contains("polygon") && r["polygon"].is_array() && r["polygon"].size() >= 3) {
            rd.isBox = false;
            for (const auto& p : r["polygon"]) rd.polygon.emplace_back(p[0].get<double>(), p[1].get<double>());
        } else {
            errors.push_back(where + ": needs a box [x, y, w, h] or a polygon of 3 or more points");
        }
        d.regions.push_back(rd);  // keep the index even when malformed
    }
    int bi = 0;
    for (const auto& b : doc.value("behaviours", json::array())) {
        BehaviourData bd = parseBehaviour(b, file + ": scene behaviour " + std::to_string(bi++), errors);
        if (!bd.name.empty()) d.behaviours.push_back(std::move(bd));
    }
    int ai = 0;
    for (const auto& a : doc.value("actors", json::array())) {
        std::string where = file + ": actor " + std::to_string(ai++);
        if (!a.is_object() || !a.contains("type")) {
            errors.push_back(where + ": no type");
            continue;
        }
        PlacedActorData pa;
        pa.type = toValue(a["type"]);
        pa.x = num(a, "x", 0);
        pa.y = num(a, "y", 0);
        if (a.contains("layer")) pa.layer = a["layer"].get<int>();
        pa.scaleX = num(a, "scaleX", 1);
        pa.scaleY = num(a, "scaleY", 1);
        pa.angle = num(a, "angle", 0);
        if (a.contains("group")) pa.group = a["group"].get<int>();
        pa.placementId = a.value("id", "");
        for (const auto& b : a.value("behaviours", json::array())) {
            BehaviourData bd = parseBehaviour(b, where, errors);
            if (!bd.name.empty()) pa.behaviours.push_back(std::move(bd));
        }
        if (auto it = a.find("values"); it != a.end() && it->is_object()) {
            for (auto v = it->begin(); v != it->end(); ++v) {
                json wrapped = {{"name", v.key()}, {"values", v.value()}};
                pa.typeValues.push_back(parseBehaviour(wrapped, where, errors));
            }
        }
        d.actors.push_back(std::move(pa));
    }
    } catch (const json::exception& e) {
        errors.push_back(file + ": " + e.what());
    }
    return d;
}

}  // namespace eng
