/*
 * Turns the text of a scene file into SceneData and tests points against its regions.
 * SceneData::parse checks the text as a whole, then reads single facts and lists through two
 * guards, so one bad entry costs only itself. The parse helpers throw BadField with the place of
 * the problem, and the guards turn that into a line in the error list. Nothing here looks up
 * types, behaviours or layers; Scene::build does that with the result.
 */
#include "engine/scene_data.h"

#include "engine/json_fields.h"

namespace eng {

bool RegionData::contains(double px, double py) const {
    // The left and top edges belong to the box, the right and bottom ones do not: a box at 0, 0 of
    // 10 by 10 holds (0, 0) but not (10, 5). A zero-sized box holds no point.
    if (isBox) return px >= x && px < x + w && py >= y && py < y + h;
    // Even-odd rule.
    bool inside = false;
    size_t n = polygon.size();
    // j trails i by one, starting at the last corner, so the closing edge is tested too. With no
    // corners n - 1 wraps around, but the loop is not entered and j goes unused.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        auto [xi, yi] = polygon[i];
        auto [xj, yj] = polygon[j];
        // Counts the edges crossed to the right of the point. The first test skips horizontal
        // edges, which keeps the division from having a zero divisor. For the square (0, 0), (10,
        // 0), (10, 10), (0, 10) and the point (5, 5), the right edge flips the flag, the left one
        // does not, and the point is inside.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

namespace {

using namespace field;

void readValues(BehaviourData& d, const DataJson& values, const std::string& where) {
    object(values, where);
    for (auto v = values.begin(); v != values.end(); ++v) {
        const std::string place = member(where, v.key());
        // An object with an "actor" key is a reference to a placement: {"actor": "door1"} is kept
        // as the id "door1" until the scene can resolve it. Other values are converted at once.
        if (v.value().is_object() && v.value().contains("actor"))
            d.actorValues.emplace_back(v.key(), asText(v.value()["actor"], member(place, "actor")));
        else
            d.values.emplace_back(v.key(), asValue(v.value(), place));
    }
}

BehaviourData parseBehaviour(const DataJson& b, const std::string& where) {
    object(b, where);
    BehaviourData d;
    d.name = text(b, "name", "", where);
    // A missing name reads as empty text and so ends up here as well.
    if (d.name.empty()) throw BadField(member(where, "name"), "a behaviour needs a name");
    if (has(b, "values")) readValues(d, b["values"], member(where, "values"));
    return d;
}

RegionData parseRegion(const DataJson& r, const std::string& where) {
    object(r, where);
    RegionData rd;
    // A box takes precedence when both shapes are given.
    if (has(r, "box")) {
        auto box = asNumbers(r["box"], 4, member(where, "box"));
        rd.x = box[0];
        rd.y = box[1];
        rd.w = box[2];
        rd.h = box[3];
    } else if (has(r, "polygon")) {
        const std::string place = member(where, "polygon");
        const DataJson& points = list(r, "polygon", where);
        if (points.size() < 3) throw BadField(place, "a polygon needs 3 or more points");
        rd.isBox = false;
        for (size_t k = 0; k < points.size(); ++k) {
            auto p = asNumbers(points[k], 2, item(place, k));
            rd.polygon.emplace_back(p[0], p[1]);
        }
    } else {
        throw BadField(where, "needs a box [x, y, w, h] or a polygon of 3 or more points");
    }
    return rd;
}

LayerData parseLayer(const DataJson& l, const std::string& where) {
    object(l, where);
    LayerData ld;
    ld.name = text(l, "name", "", where);
    ld.hidden = flag(l, "hidden", false, where);
    // A background entry wins over an id, and its id then stays 0; code that looks for an actor
    // layer has to test isBackground as well.
    if (has(l, "background")) {
        ld.isBackground = true;
        ld.backgroundId = whole(l, "background", 0, where);
    } else if (has(l, "id")) {
        ld.id = whole(l, "id", 0, where);
    } else {
        throw BadField(where, "neither a background nor an actor layer");
    }
    return ld;
}

PlacedActorData parseActor(const DataJson& a, const std::string& where) {
    object(a, where);
    if (!has(a, "type")) throw BadField(where, "no type");
    PlacedActorData pa;
    // The type stays a name or a number here; Scene::build looks it up either way.
    const DataJson& type = a["type"];
    if (type.is_string())
        pa.type = type.get<std::string>();
    else
        pa.type = asWhole(type, member(where, "type"));
    pa.x = number(a, "x", 0, where);
    pa.y = number(a, "y", 0, where);
    // Set only when given, because absent and 0 differ: without a layer the actor goes to the
    // front one, and without a group it keeps the group it was created with.
    if (has(a, "layer")) pa.layer = whole(a, "layer", 0, where);
    pa.scaleX = number(a, "scaleX", 1, where);
    pa.scaleY = number(a, "scaleY", 1, where);
    pa.angle = number(a, "angle", 0, where);
    if (has(a, "group")) pa.group = whole(a, "group", 0, where);
    pa.placementId = text(a, "id", "", where);
    const DataJson& behaviours = list(a, "behaviours", where);
    // A bad behaviour throws out of this function, so the whole actor is dropped, not just that
    // behaviour.
    for (size_t k = 0; k < behaviours.size(); ++k)
        pa.behaviours.push_back(
            parseBehaviour(behaviours[k], item(member(where, "behaviours"), k)));
    if (has(a, "values")) {
        const std::string place = member(where, "values");
        const DataJson& values = object(a["values"], place);
        // Each key names a behaviour the actor should already carry: "OBJtakeB" with a
        // "BlocchiLIST" inside becomes one entry of that name holding one value.
        for (auto v = values.begin(); v != values.end(); ++v) {
            BehaviourData bd;
            bd.name = v.key();
            readValues(bd, v.value(), member(place, v.key()));
            pa.typeValues.push_back(std::move(bd));
        }
    }
    return pa;
}

}  // namespace

SceneData SceneData::parse(const std::string& text, const std::string& file,
                           std::vector<std::string>& errors) {
    SceneData d;
    // Measured on the raw text, before a document is built from it.
    if (jsonNestingDepth(text) > kMaxJsonDepth) {
        errors.push_back(file + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                         " levels; not read");
        // The result is then all defaults; the added error line is what tells it from a real
        // scene.
        return d;
    }
    // The false turns off exceptions, so a syntax error shows up as a discarded value, tested
    // next.
    DataJson doc = DataJson::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return d;
    }
    auto report = [&](const std::exception& e, const char* outcome) {
        errors.push_back(file + ": " + e.what() + outcome);
    };
    // A bad scene fact keeps its default.
    auto fact = [&](auto&& read) {
        try {
            read();
        } catch (const BadField& e) {
            report(e, "; the default is kept");
        }
    };
    // Each element of a list on its own: a bad one is dropped alone and the rest still builds.
    auto each = [&](const char* key, const char* outcome, auto&& read) {
        // Stays null when the key holds something other than a list. The guard has then reported
        // it, and the section is skipped.
        const DataJson* items = nullptr;
        fact([&] { items = &list(doc, key, ""); });
        if (!items) return;
        for (size_t i = 0; i < items->size(); ++i) {
            try {
                read((*items)[i], item(key, i));
            } catch (const BadField& e) {
                report(e, outcome);
            } catch (const DataJson::exception& e) {
                // A type error from the JSON library is handled like a bad field, so it also costs
                // one element only.
                report(e, outcome);
            }
        }
    };

    fact([&] { d.id = whole(doc, "id", 0, ""); });
    // Qualified because the parameter text hides the helper of the same name.
    fact([&] { d.name = field::text(doc, "name", "", ""); });
    fact([&] { d.width = whole(doc, "width", 800, "", 1); });
    fact([&] { d.height = whole(doc, "height", 480, "", 1); });
    fact([&] {
        if (has(doc, "background")) d.background = asHexColour(doc["background"], "background");
    });
    fact([&] {
        if (!has(doc, "gravity")) return;
        // Both numbers are read before either is stored, so a bad pair leaves gravity at its
        // default.
        auto g = asNumbers(doc["gravity"], 2, "gravity");
        d.gravityX = g[0];
        d.gravityY = g[1];
    });
    fact([&] {
        if (!has(doc, "tile")) return;
        const DataJson& t = doc["tile"];
        if (!t.is_array() || t.size() != 2) throw BadField("tile", "not a list of 2 numbers");
        // Read into locals first, so [16, "x"] leaves the tile at 32 by 32 and not at 16 by 32.
        int w = asWhole(t[0], "tile[0]", 1), h = asWhole(t[1], "tile[1]", 1);
        d.tileW = w;
        d.tileH = h;
    });
    each("layers", "; the layer is dropped", [&](const DataJson& l, const std::string& where) {
        // Order matters: the list runs back to front. Actors that name a dropped layer are moved
        // to the front layer by Scene::build.
        d.layers.push_back(parseLayer(l, where));
    });
    each("regions", "; the region is left empty", [&](const DataJson& r, const std::string& where) {
        // A malformed region keeps its index, empty, so the regions after it keep theirs.
        d.regions.emplace_back();
        // If this throws, the slot keeps its default, a zero-sized box that contains no point.
        // With the second of three regions bad, index 2 still finds the third.
        d.regions.back() = parseRegion(r, where);
    });
    each("behaviours", "; the behaviour is dropped",
         [&](const DataJson& b, const std::string& where) {
             d.behaviours.push_back(parseBehaviour(b, where));
         });
    each("actors", "; the actor is dropped", [&](const DataJson& a, const std::string& where) {
        // Added only once fully parsed, so no half-read actor gets into the scene.
        d.actors.push_back(parseActor(a, where));
    });
    return d;
}

}  // namespace eng
