#include "engine/resource_data.h"

#include <nlohmann/json.hpp>

namespace eng {

using nlohmann::json;

const Animation* Sprite::find(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::string SoundInfo::path() const {
    return std::string(music ? "assets/music/" : "assets/sfx/") + "sound-" + std::to_string(id) + ".mp3";
}

namespace {
template <class T>
T field(const json& j, const char* key, T def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return def;
    }
}

// The circle form of a hit shape, {"circle": [cx, cy, r]} in frame units: a round picture turned
// with its actor keeps its hit area on the picture. Anything else there is reported.
void readCircleShape(const json& a, int spriteId, Animation& an, std::vector<std::string>& errors) {
    auto it = a.find("shape");
    if (it == a.end() || !it->is_object()) return;
    auto c = it->find("circle");
    if (c != it->end() && c->is_array() && c->size() == 3 && (*c)[0].is_number() &&
        (*c)[1].is_number() && (*c)[2].is_number() && (*c)[2].get<double>() > 0) {
        const double cx = (*c)[0].get<double>(), cy = (*c)[1].get<double>(),
                     r = (*c)[2].get<double>();
        an.shape = Box{cx - r, cy - r, 2 * r, 2 * r};
        an.roundShape = true;
        return;
    }
    errors.push_back(
        "resources.json: sprite " + std::to_string(spriteId) + " animation " +
        std::to_string(an.id) +
        ": a shape object must be {\"circle\": [cx, cy, r]} with r > 0; the whole frame "
        "is its hit area");
}
}  // namespace

ResourceData ResourceData::parse(const std::string& text, std::vector<std::string>& errors) {
    ResourceData d;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back("resources.json: not a JSON object");
        return d;
    }
    try {
        for (const auto& s : doc.value("sprites", json::array())) {
            Sprite sp;
            sp.id = field(s, "id", 0);
            for (const auto& a : s.value("animations", json::array())) {
                Animation an;
                an.id = field(a, "id", 0);
                an.name = field<std::string>(a, "name", std::to_string(an.id));
                an.frames = std::max(1, field(a, "frames", 1));
                an.width = field(a, "width", 0);
                an.height = field(a, "height", 0);
                an.durationMs = std::max(1, field(a, "duration", 100));
                if (auto it = a.find("shape"); it != a.end() && it->is_array() && it->size() == 4)
                    an.shape = Box{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                                   (*it)[3].get<double>()};
                readCircleShape(a, sp.id, an, errors);
                an.key = std::to_string(sp.id) + "-" + std::to_string(an.id) + ".png";
                sp.animations.push_back(std::move(an));
            }
            d.sprites_[sp.id] = std::move(sp);
        }
        // Types a script may create that have no sprite (and so no resource id of their own):
        // they draw nothing, are 0 x 0 and take no hits.
        json types = doc.value("actorTypes", json::array());
        for (const auto& t : doc.value("spritelessTypes", json::array())) types.push_back(t);
        for (const auto& t : types) {
            ActorType at;
            at.id = field(t, "id", 0);
            at.name = field<std::string>(t, "name", "");
            at.group = field(t, "group", -1);
            for (const auto& b : t.value("behaviours", json::array())) at.behaviours.push_back(b.get<std::string>());
            if (auto it = t.find("physics"); it != t.end() && it->is_object()) {
                std::string body = field<std::string>(*it, "body", "kinematic");
                at.physics.body = body == "dynamic" ? BodyKind::Dynamic
                                  : body == "static" ? BodyKind::Static
                                                     : BodyKind::Kinematic;
                at.physics.density = field(*it, "density", 1.0);
                at.physics.gravity = field(*it, "gravity", true);
                at.physics.fixedRotation = field(*it, "fixedRotation", false);
                at.physics.circle = field<std::string>(*it, "shape", "box") == "circle";
            }
            if (at.name.empty()) errors.push_back("resources.json: actor type " + std::to_string(at.id) + " has no name");
            d.typeByName_[at.name] = at.id;
            d.types_[at.id] = std::move(at);
        }
        for (const auto& b : doc.value("backgrounds", json::array())) {
            Background bg;
            bg.id = field(b, "id", 0);
            bg.name = field<std::string>(b, "name", "");
            bg.width = field(b, "width", 800);
            bg.height = field(b, "height", 480);
            bg.key = std::to_string(bg.id) + "-0.png";
            d.backgrounds_[bg.id] = std::move(bg);
        }
        for (const auto& s : doc.value("sounds", json::array())) {
            SoundInfo si;
            si.id = field(s, "id", 0);
            si.music = field<std::string>(s, "kind", "sound") == "music";
            d.sounds_[si.id] = si;
        }
    } catch (const json::exception& e) {
        errors.push_back(std::string("resources.json: ") + e.what());
    }
    // An actor of type N is drawn from sprite N + 1.
    for (auto& [id, t] : d.types_) {
        auto it = d.sprites_.find(id + 1);
        t.sprite = it == d.sprites_.end() ? nullptr : &it->second;
    }
    return d;
}

const ActorType* ResourceData::type(int id) const {
    auto it = types_.find(id);
    return it == types_.end() ? nullptr : &it->second;
}

const ActorType* ResourceData::type(const std::string& name) const {
    auto it = typeByName_.find(name);
    return it == typeByName_.end() ? nullptr : type(it->second);
}

const Sprite* ResourceData::sprite(int id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Background* ResourceData::background(int id) const {
    auto it = backgrounds_.find(id);
    return it == backgrounds_.end() ? nullptr : &it->second;
}

const SoundInfo* ResourceData::sound(int id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace eng
