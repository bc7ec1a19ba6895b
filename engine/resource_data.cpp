/*
 * Builds id-keyed tables of sprites, actor types, backgrounds and sounds from JSON text, with a
 * second index from type name to id. A small function reads one JSON object of each kind and lets
 * a field error escape as an exception; the local each in parse catches it, adds a line to the
 * error list and goes on with the next element. Types are tied to their sprites by pointer in a
 * last pass, once both tables are filled. The lookups then read the finished tables and give null
 * for an unknown id or name.
 */
#include "engine/resource_data.h"

#include <climits>

#include "engine/json_fields.h"

namespace eng {

// Scans in stored order, so of two animations with one name the first wins. An animation without a
// name is stored under its id as text, so id 75 is found as "75". The result points into the
// vector and dies with it.
const Animation* Sprite::find(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::string SoundInfo::path() const {
    return std::string(music ? "assets/music/" : "assets/sfx/") + "sound-" + std::to_string(id) +
           ".mp3";
}

namespace {

using namespace field;

constexpr const char* kFile = "resources.json";

// A circle hit shape, {"circle": [cx, cy, r]} in frame units: a round picture turned with its
// actor keeps its hit area on the picture. A bad one is reported and the whole frame stays the
// hit area.
void readCircleShape(const DataJson& shape, Animation& an, const std::string& place,
                     std::vector<std::string>& errors) {
    // Errors are caught here rather than in parse, so a bad circle costs the animation its shape
    // but not its place in the sprite.
    const std::string at = member(place, "circle");
    try {
        // An absent key is replaced by a null value because a const JSON object must not be
        // indexed with a key it lacks.
        const auto c = asNumbers(shape.contains("circle") ? shape["circle"] : DataJson(), 3, at);
        // Written as a negation so that NaN is refused too; c[2] <= 0 would let it through.
        if (!(c[2] > 0)) throw BadField(at, "the radius must be above 0");
        // Stored as the square around the circle: [50, 40, 30] gives x 20, y 10 and sides of 60.
        // Physics::rebuildShape gets the centre back as 20 + 60 / 2 = 50 and takes half the
        // shorter side as the radius. Both fields are set after the checks, so a throw leaves the
        // shape unset, which rebuildShape reads as the whole frame.
        an.shape = Box{c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]};
        an.roundShape = true;
    } catch (const BadField& e) {
        errors.push_back(std::string(kFile) + ": " + e.what() +
                         "; a shape object must be {\"circle\": [cx, cy, r]}, the whole frame is "
                         "its hit area");
    }
}

Animation parseAnimation(const DataJson& a, int spriteId, const std::string& where,
                         std::vector<std::string>& errors) {
    object(a, where);
    Animation an;
    an.id = whole(a, "id", 0, where);
    an.name = text(a, "name", std::to_string(an.id), where);
    an.frames = whole(a, "frames", 1, where, 1);
    an.width = whole(a, "width", 0, where, 0);
    an.height = whole(a, "height", 0, where, 0);
    an.durationMs = whole(a, "duration", 100, where, 1);
    // An object means a circle; anything else is read as four numbers x, y, w, h. An error in
    // those four is not caught here, so it drops the whole animation, unlike a bad circle.
    if (has(a, "shape") && a["shape"].is_object()) {
        readCircleShape(a["shape"], an, member(where, "shape"), errors);
    } else if (has(a, "shape")) {
        auto b = asNumbers(a["shape"], 4, member(where, "shape"));
        an.shape = Box{b[0], b[1], b[2], b[3]};
    }
    an.key = std::to_string(spriteId) + "-" + std::to_string(an.id) + ".png";
    return an;
}

ActorType parseType(const DataJson& t, const std::string& where) {
    object(t, where);
    ActorType at;
    at.id = whole(t, "id", 0, where);
    at.name = text(t, "name", "", where);
    at.group = whole(t, "group", -1, where);
    const DataJson& behaviours = list(t, "behaviours", where);
    // Nothing here catches what asText throws, so one bad entry drops the whole actor type.
    for (size_t k = 0; k < behaviours.size(); ++k)
        at.behaviours.push_back(asText(behaviours[k], item(member(where, "behaviours"), k)));
    // Without this block the type keeps the PhysicsData defaults, which match the fallbacks below:
    // change one and the other must follow.
    if (has(t, "physics")) {
        const std::string place = member(where, "physics");
        const DataJson& p = object(t["physics"], place);
        std::string body = text(p, "body", "kinematic", place);
        // A body text that is neither "dynamic" nor "static" becomes kinematic and no error is
        // reported.
        at.physics.body = body == "dynamic"  ? BodyKind::Dynamic
                          : body == "static" ? BodyKind::Static
                                             : BodyKind::Kinematic;
        at.physics.density = number(p, "density", 1.0, place);
        at.physics.gravity = flag(p, "gravity", true, place);
        at.physics.fixedRotation = flag(p, "fixedRotation", false, place);
        at.physics.circle = text(p, "shape", "box", place) == "circle";
    }
    return at;
}

Background parseBackground(const DataJson& b, const std::string& where) {
    object(b, where);
    Background bg;
    bg.id = whole(b, "id", 0, where);
    bg.name = text(b, "name", "", where);
    bg.width = whole(b, "width", 800, where, 0);
    bg.height = whole(b, "height", 480, where, 0);
    bg.key = std::to_string(bg.id) + "-0.png";
    return bg;
}

SoundInfo parseSound(const DataJson& s, const std::string& where) {
    object(s, where);
    SoundInfo si;
    si.id = whole(s, "id", 0, where);
    // Any kind but "music" counts as a sound effect, which decides the folder that path() names.
    si.music = text(s, "kind", "sound", where) == "music";
    return si;
}

}  // namespace

ResourceData ResourceData::parse(const std::string& text, std::vector<std::string>& errors) {
    ResourceData d;
    // Measured on the raw text, before a document tree is built from it.
    if (jsonNestingDepth(text) > kMaxJsonDepth) {
        errors.push_back(std::string(kFile) + ": nested deeper than " +
                         std::to_string(kMaxJsonDepth) + " levels; not read");
        return d;
    }
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next test
    // catches together with a top level that is not an object.
    DataJson doc = DataJson::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back(std::string(kFile) + ": not a JSON object");
        return d;
    }
    // Each element on its own: a bad one is dropped alone, with one line naming its place.
    auto each = [&](const DataJson& parent, const char* key, const std::string& place,
                    const char* what, auto&& read) {
        // A pointer, because the list is found inside the try but walked after it. If the list
        // itself is bad there are no elements to save, so one error covers it all.
        const DataJson* items = nullptr;
        try {
            items = &list(parent, key, place);
        } catch (const BadField& e) {
            errors.push_back(std::string(kFile) + ": " + e.what() + "; none is read");
            return;
        }
        for (size_t i = 0; i < items->size(); ++i) {
            const std::string where = item(member(place, key), i);
            try {
                read((*items)[i], where);
            } catch (const std::exception& e) {
                // The wider std::exception is caught here, so errors from the JSON library or a
                // conversion also cost just this element.
                errors.push_back(std::string(kFile) + ": " + e.what() + "; the " + what +
                                 " is dropped");
            }
        }
    };

    each(doc, "sprites", "", "sprite", [&](const DataJson& s, const std::string& where) {
        object(s, where);
        Sprite sp;
        sp.id = whole(s, "id", 0, where);
        // The sprite's id has to be read before this, since parseAnimation puts it into the image
        // key. The nested call drops a bad animation alone and the sprite keeps the others.
        each(s, "animations", where, "animation", [&](const DataJson& a, const std::string& at) {
            sp.animations.push_back(parseAnimation(a, sp.id, at, errors));
        });
        // Assignment means that a later sprite with the same id replaces the earlier one.
        d.sprites_[sp.id] = std::move(sp);
    });
    // Types a script may create that have no sprite (and so no resource id of their own):
    // they draw nothing, are 0 x 0 and take no hits.
    for (const char* key : {"actorTypes", "spritelessTypes"}) {
        each(doc, key, "", "actor type", [&](const DataJson& t, const std::string& where) {
            ActorType at = parseType(t, where);
            if (at.name.empty())
                errors.push_back(std::string(kFile) + ": actor type " + std::to_string(at.id) +
                                 " has no name");
            // The name is used before the next line moves the type away. Both lists fill the same
            // tables, so for a repeated id or name the later entry wins.
            d.typeByName_[at.name] = at.id;
            d.types_[at.id] = std::move(at);
        });
    }
    each(doc, "backgrounds", "", "background", [&](const DataJson& b, const std::string& where) {
        Background bg = parseBackground(b, where);
        d.backgrounds_[bg.id] = std::move(bg);
    });
    each(doc, "sounds", "", "sound", [&](const DataJson& s, const std::string& where) {
        SoundInfo si = parseSound(s, where);
        d.sounds_[si.id] = si;
    });
    // An actor of type N is drawn from sprite N + 1.
    for (auto& [id, t] : d.types_) {
        // The largest int has no successor, and adding 1 would overflow, so that id gets no
        // sprite. The pointer refers to a node of this object's own sprites_: it survives a move
        // of the ResourceData, but the types in a copy would still point into the original.
        auto it = id == INT_MAX ? d.sprites_.end() : d.sprites_.find(id + 1);
        t.sprite = it == d.sprites_.end() ? nullptr : &it->second;
    }
    return d;
}

// The pointer leads into a map node and stays good as long as this ResourceData lives unassigned;
// the same holds for the other lookups.
const ActorType* ResourceData::type(int id) const {
    auto it = types_.find(id);
    return it == types_.end() ? nullptr : &it->second;
}

// Goes from name to id and then through the lookup by id.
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
