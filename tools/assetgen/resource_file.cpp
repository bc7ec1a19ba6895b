/*
 * Turns the JSON text of the resource data into plain structs, one section at a time, keeping the
 * order of the entries. Small helpers read boxes, marks and animations, and host pictures reuse
 * the animation reader. Keys read with at() are required and throw when missing, while those read
 * with value() fall back to a default. Errors inside a sprite, host picture or background are
 * rethrown with that entry's id or name in front.
 */
#include "resource_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

using nlohmann::json;

namespace {

// For optional boxes: a missing or null key gives no value, but a key with anything other than
// four elements throws, so a typing mistake is not taken for an absent box.
std::optional<Rect> rectField(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_array() || it->size() != 4)
        throw std::runtime_error(std::string("\"") + key + "\" must be [x, y, w, h]");
    return Rect{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                (*it)[3].get<double>()};
}

// For required boxes and list elements; unlike rectField it has no empty result.
Rect rectOf(const json& j) {
    if (!j.is_array() || j.size() != 4) throw std::runtime_error("a box must be [x, y, w, h]");
    return Rect{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
}

std::vector<Mark> marksOf(const json& j) {
    std::vector<Mark> out;
    for (const auto& m : j.value("marks", json::array())) {
        Mark mark;
        mark.box = rectOf(m.at("box"));
        mark.label = m.value("label", "");
        // fill stays unset without the key, which lets later code tell "no fill" from a given
        // colour.
        if (m.contains("fill")) mark.fill = parseColour(m.at("fill").get<std::string>(), Rgba{});
        out.push_back(std::move(mark));
    }
    return out;
}

AnimationSpec animationOf(const json& a) {
    AnimationSpec s;
    s.id = a.at("id").get<int>();
    s.name = a.at("name").get<std::string>();
    s.label = a.value("label", "");
    // Zero or negative counts become 1, so an animation has at least one frame.
    s.frames = std::max(1, a.value("frames", 1));
    s.width = a.at("width").get<int>();
    s.height = a.at("height").get<int>();
    if (s.width <= 0 || s.height <= 0) throw std::runtime_error("animation size must be positive");
    // The two flags cannot both be set; with "box", the default, or an unknown word both stay
    // false.
    s.round = a.value("outline", "box") == "round";
    s.bare = a.value("outline", "box") == "none";
    s.inset = rectField(a, "inset");
    s.labelBox = rectField(a, "labelBox");
    s.marks = marksOf(a);
    for (const auto& h : a.value("holes", json::array())) s.holes.push_back(rectOf(h));
    for (const auto& c : a.value("stripes", json::array()))
        s.stripes.push_back(parseColour(c.get<std::string>(), Rgba{}));
    s.vertical = a.value("vertical", false);
    // Out-of-range values are pulled in rather than refused: 300 becomes 255 and -5 becomes 0.
    s.alpha = std::clamp(a.value("alpha", 255), 0, 255);
    return s;
}

}  // namespace

ResourceFile ResourceFile::parse(const std::string& text) {
    json doc = json::parse(text);
    ResourceFile r;
    for (const auto& s : doc.at("sprites")) {
        SpriteSpec sp;
        // Read ahead of the try block because the handler puts the id in its message.
        sp.id = s.at("id").get<int>();
        try {
            sp.kind = s.at("kind").get<std::string>();
            if (s.contains("color"))
                sp.colour = parseColour(s.at("color").get<std::string>(), Rgba{});
            sp.drawScale = s.value("drawScale", 1.0);
            // Accepts 1 but not 0. applySceneLayouts may later lower the value but does not raise
            // it.
            if (!(sp.drawScale > 0 && sp.drawScale <= 1))
                throw std::runtime_error("drawScale must be in (0, 1]");
            for (const auto& a : s.at("animations")) sp.animations.push_back(animationOf(a));
        } catch (const std::exception& e) {
            throw std::runtime_error("sprite " + std::to_string(sp.id) + ": " + e.what());
        }
        r.sprites.push_back(std::move(sp));
    }
    // An optional section, unlike sprites, backgrounds and fonts, which must be present even if
    // empty.
    for (const auto& h : doc.value("hostPictures", json::array())) {
        HostPictureSpec hp;
        hp.name = h.at("name").get<std::string>();
        try {
            hp.look.kind = h.value("kind", "button");
            if (h.contains("color"))
                hp.look.colour = parseColour(h.at("color").get<std::string>(), Rgba{});
            // The entry doubles as its own single animation, so its name, width and height are
            // read from the same object. The copy gets an id because animationOf requires one and
            // host pictures have none.
            json anim = h;
            anim["id"] = 0;
            hp.look.animations.push_back(animationOf(anim));
        } catch (const std::exception& e) {
            throw std::runtime_error("host picture " + hp.name + ": " + e.what());
        }
        r.hostPictures.push_back(std::move(hp));
    }
    // The covered list stays empty here; applySceneLayouts fills it from the scene files.
    for (const auto& b : doc.at("backgrounds")) {
        BackgroundSpec bg;
        bg.id = b.at("id").get<int>();
        try {
            bg.name = b.value("name", "");
            bg.label = b.value("label", "");
            bg.style = b.value("style", "room");
            bg.pattern = b.value("pattern", "plain");
            bg.colour = parseColour(b.value("color", "#505050"), Rgba{80, 80, 80, 255});
            bg.width = b.value("width", 800);
            bg.height = b.value("height", 480);
            bg.marks = marksOf(b);
            bg.noteBox = rectField(b, "noteBox");
        } catch (const std::exception& e) {
            throw std::runtime_error("background " + std::to_string(bg.id) + ": " + e.what());
        }
        r.backgrounds.push_back(std::move(bg));
    }
    for (const auto& f : doc.at("fonts")) {
        FontSpec fs;
        fs.id = f.at("id").get<int>();
        fs.role = f.value("role", "");
        fs.face = f.at("face").get<std::string>();
        fs.size = f.at("size").get<int>();
        fs.languages = f.value("languages", std::vector<std::string>{});
        // Sizes from 4 to 200 are accepted, both ends included.
        if (fs.size < 4 || fs.size > 200)
            throw std::runtime_error("font " + std::to_string(fs.id) + ": bad size");
        r.fonts.push_back(fs);
    }
    for (const auto& t : doc.value("tilesets", json::array())) {
        TilesetSpec ts;
        ts.id = t.at("id").get<int>();
        ts.width = t.value("width", 256);
        ts.height = t.value("height", 256);
        // A tile size of zero or less becomes 1.
        ts.tile = std::max(1, t.value("tile", 32));
        r.tilesets.push_back(ts);
    }
    for (const auto& s : doc.value("sounds", json::array())) {
        SoundSpec ss;
        ss.id = s.at("id").get<int>();
        // Any kind other than "music" counts as a plain sound.
        ss.music = s.value("kind", "sound") == "music";
        ss.role = s.value("role", "");
        r.sounds.push_back(ss);
    }
    return r;
}

}  // namespace assetgen
