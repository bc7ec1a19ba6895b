// Checks of the 29 scene data files against the scene table, the resource data and the room
// rules they must keep. A wrong id or name breaks every switch by name, an unknown type or layer
// silently drops an actor, and a hit area over the bar or the options button swallows presses
// meant for them (placed actors see a press before the bar does).

#include "engine/scene_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/scene_table.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Built from a root path fixed at compile time, so the tests read the source tree's data whatever
// directory they are started from.
const fs::path kDataDir = fs::path(SWINGMERE_SOURCE_ROOT) / "assets" / "data";

using testing_support::kSceneTable;
using testing_support::SceneRow;

// Scenes of sibling episodes that door ids may name; no door of this episode leads there.
const std::set<std::string> kSiblingDoorTargets = {"lab", "CBlab", "camera"};

// Fixed names of the background layers.
const std::map<int, std::string> kBackgroundLayerNames = {
    {25, "mask"},
    {59, "ombraR"},
    {392, "legnoBGD"},
    {439, "cornice"},
    {511, "bgd1"},
    {774, "cantina"},
    {818, "pianoforteBGD"},
    {881, "BGDcorridoi"},
    {884, "ufficio"},
    {901, "stanzaOmicidio1bgd"},
    {910, "salaMusicaBGD"},
    {921, "marbleBGD"},
    {926, "cucina"},
    {947, "cantinaBGD"},
    {960, "specchioBGD"},
    {965, "tollardBGD"},
    {998, "tappezzeriaBGD"},
    {1011, "introGbgd"},
};

// The inventory bar starts at y 392; the options button covers (30,5) to (67,47).
constexpr double kBarTop = 392;
// The edges are compared strictly, so a hit area that only touches the button, say one whose left
// edge is exactly 67, passes.
constexpr double kOptionsLeft = 30, kOptionsTop = 5, kOptionsRight = 67, kOptionsBottom = 47;
// The arrows move themselves here when they are created, whatever the data say.
constexpr int kRightArrow = 70, kLeftArrow = 72;
// The hit area test puts these in place of the file's x and y; scale and angle still come from the
// data.
constexpr double kRightArrowX = 740, kLeftArrowX = 0, kArrowY = 55;

// An empty optional stands for a file that could not be read; callers test it before they parse.
std::optional<std::string> ReadWhole(const fs::path& path) {
    return testing_support::readFileIfThere(path);
}

// The array under `key`, or an empty one; by reference into the document, so that pointers to
// its elements stay valid.
const json& Items(const json& obj, const char* key) {
    // Static because the function returns a reference: a local or temporary array would be gone by
    // the time the caller's loop reads it.
    static const json empty = json::array();
    if (obj.is_object())
        if (auto it = obj.find(key); it != obj.end() && it->is_array()) return *it;
    return empty;
}

// A behaviour entry's values, or an empty object.
const json& Values(const json& behaviour) {
    // Static for the same reason as in Items. Callers can then read a value with a default even
    // when the entry has no "values" object.
    static const json empty = json::object();
    if (behaviour.is_object())
        if (auto it = behaviour.find("values"); it != behaviour.end() && it->is_object())
            return *it;
    return empty;
}

fs::path SceneFile(int id) {
    return kDataDir / "scenes" / (std::to_string(id) + ".json");
}

// Parsed once; a missing or broken file gives null (the parse test reports it).
const json& Scene(int id) {
    // A std::map keeps its elements in place when others are added, so a reference handed out for
    // one scene stays valid while later scenes are loaded.
    static std::map<int, json> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        json doc;
        // The false argument turns exceptions off: broken text yields a discarded value, which the
        // next line changes to plain null. Items then sees no object and gives an empty array.
        if (auto text = ReadWhole(SceneFile(id))) doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded()) doc = json();
        it = cache.emplace(id, std::move(doc)).first;
    }
    return it->second;
}

// Read once, on first use. Missing or broken data gives null, for which contains() is false, so
// the tests that begin by asserting a key stop there with a clear message.
const json& Resources() {
    static const json doc = [] {
        auto text = ReadWhole(kDataDir / "resources.json");
        json d = text ? json::parse(*text, nullptr, false) : json();
        return d.is_discarded() ? json() : d;
    }();
    return doc;
}

// An actor may give its type as a number or as a name, and both are accepted here. Any other kind
// of value, such as the null used for an absent type, matches nothing and gives nullptr. The
// pointer leads into the static resource document and stays valid for the whole run.
const json* FindType(const json& typeValue) {
    for (const auto& t : Items(Resources(), "actorTypes")) {
        if (typeValue.is_number() && t.value("id", -1) == typeValue.get<int>()) return &t;
        if (typeValue.is_string() && t.value("name", "") == typeValue.get<std::string>()) return &t;
    }
    return nullptr;
}

// Takes the sprite's own id, not the actor type's; the caller does the conversion. Returns nullptr
// when no entry has that id.
const json* FindSprite(int id) {
    for (const auto& s : Items(Resources(), "sprites"))
        if (s.value("id", -1) == id) return &s;
    return nullptr;
}

bool HasBackground(int id) {
    for (const auto& b : Items(Resources(), "backgrounds"))
        if (b.value("id", -1) == id) return true;
    return false;
}

// The first behaviour of that name, or nullptr when the scene has none. The result points into the
// document passed in, so that must outlive it; scenes from the cache do.
const json* SceneBehaviour(const json& scene, const std::string& name) {
    for (const auto& b : Items(scene, "behaviours"))
        if (b.value("name", "") == name) return &b;
    return nullptr;
}

// The type is dumped as JSON, so a message shows which form the data used: 21 for an id, "porta"
// in quotes for a name, null when it is absent.
std::string Where(const SceneRow& row, std::size_t actor, const json& a) {
    std::ostringstream s;
    s << "scene " << row.id << " (" << row.name << "), actor " << actor << " (type "
      << a.value("type", json()).dump() << ")";
    return s.str();
}

// Stage coordinates with y growing downwards, so bottom is the larger number.
struct Box {
    double left, top, right, bottom;
};

// The hit area (collision shape, default the whole frame) at the actor's scale and angle about
// its centre, as an axis-aligned box on the stage.
Box HitBox(double x, double y, double scaleX, double scaleY, double angleDeg, const json& anim) {
    const double w = anim.value("width", 0.0), h = anim.value("height", 0.0);
    // The shape is in the frame's own coordinates, measured from its top left corner. With neither
    // of the two forms below it stays the whole frame.
    double sx = 0, sy = 0, sw = w, sh = h;
    if (auto it = anim.find("shape"); it != anim.end() && it->is_array() && it->size() == 4) {
        sx = (*it)[0].get<double>();
        sy = (*it)[1].get<double>();
        sw = (*it)[2].get<double>();
        sh = (*it)[3].get<double>();
    } else if (it != anim.end() && it->is_object() && it->contains("circle")) {
        // A circle's box; turned, it covers more than the circle does.
        const json& c = it->at("circle");
        // The circle is centre x, centre y, radius. With 10, 10, 5 the box starts at (5,5) and is
        // 10 wide and high.
        sx = c.at(0).get<double>() - c.at(2).get<double>();
        sy = c.at(1).get<double>() - c.at(2).get<double>();
        sw = sh = 2 * c.at(2).get<double>();
    }
    // x and y place the unscaled frame, and scaling works outwards from its centre. At x 100, a
    // frame 40 wide has its centre at 120; with scaleX 2 it spans 80 to 160, not 100 to 180.
    const double cx = x + w / 2, cy = y + h / 2;
    // acos(-1) is pi, which makes this degrees to radians.
    const double a = angleDeg * std::acos(-1.0) / 180.0;
    // Starts inside out, so the first corner sets all four edges.
    Box box{1e9, 1e9, -1e9, -1e9};
    // All four corners are needed, since a turn or a negative scale can make any of them the
    // outermost. A 40 by 20 frame at (100,100) turned by 90 degrees has its centre at (120,110)
    // and covers (110,90) to (130,130).
    for (double lx : {sx, sx + sw}) {
        for (double ly : {sy, sy + sh}) {
            const double dx = (lx - w / 2) * scaleX, dy = (ly - h / 2) * scaleY;
            // As y grows downwards, a positive angle turns clockwise on the stage.
            const double px = cx + dx * std::cos(a) - dy * std::sin(a);
            const double py = cy + dx * std::sin(a) + dy * std::cos(a);
            box.left = std::min(box.left, px);
            box.right = std::max(box.right, px);
            box.top = std::min(box.top, py);
            box.bottom = std::max(box.bottom, py);
        }
    }
    return box;
}

class SceneTableFile : public ::testing::TestWithParam<SceneRow> {};

TEST_P(SceneTableFile, ParsesCleanlyWithTheIdAndNameOfItsRow) {
    const SceneRow row = GetParam();
    const auto text = ReadWhole(SceneFile(row.id));
    // Fatal, because the text is dereferenced right after.
    ASSERT_TRUE(text) << SceneFile(row.id) << " is missing";
    std::vector<std::string> errors;
    const eng::SceneData data = eng::SceneData::parse(*text, SceneFile(row.id).string(), errors);
    // One failure per parse error, none of them fatal, so a single run lists them all along with
    // any wrong id, name or size.
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_EQ(data.id, row.id);
    EXPECT_EQ(data.name, row.name);  // switches by name compare exactly, case included
    EXPECT_EQ(data.width, 800);
    EXPECT_EQ(data.height, 480);
}

// The scene name becomes part of the test name, and GoogleTest takes only letters, digits and
// underscores there, with no duplicates.
INSTANTIATE_TEST_SUITE_P(TwentyNineScenes, SceneTableFile, ::testing::ValuesIn(kSceneTable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneDataActors, EveryPlacedActorHasAKnownTypeAndAnActorLayerOfItsScene) {
    ASSERT_TRUE(Resources().contains("actorTypes"))
        << "resources.json is missing or has no actor types";
    for (const auto& row : kSceneTable) {
        const json& scene = Scene(row.id);
        std::set<int> actorLayers;
        // A scene whose layers carry no id has nothing to compare with, so its actors' layers are
        // not checked.
        bool anyActorLayer = false;
        for (const auto& l : Items(scene, "layers"))
            if (l.contains("id")) {
                actorLayers.insert(l["id"].get<int>());
                anyActorLayer = true;
            }
        const json& actors = Items(scene, "actors");
        for (std::size_t i = 0; i < actors.size(); ++i) {
            const json& a = actors[i];
            // An actor without a type is looked up as null, which finds nothing, so it fails here
            // too.
            EXPECT_NE(FindType(a.value("type", json())), nullptr)
                << Where(row, i, a) << ": no such actor type";
            if (a.contains("layer") && anyActorLayer) {
                EXPECT_TRUE(actorLayers.count(a["layer"].get<int>()))
                    << Where(row, i, a) << ": layer " << a["layer"]
                    << " is not an actor layer of the scene";
            }
        }
    }
}

TEST(SceneDataActors, HitAreasInScenesWithTheBarStayClearOfTheBarAndTheOptionsButton) {
    ASSERT_TRUE(Resources().contains("sprites")) << "resources.json is missing or has no sprites";
    for (const auto& row : kSceneTable) {
        const json& scene = Scene(row.id);
        // Only scenes with the inventory bar are held to this rule.
        if (!SceneBehaviour(scene, "invB")) continue;
        const json& actors = Items(scene, "actors");
        for (std::size_t i = 0; i < actors.size(); ++i) {
            const json& a = actors[i];
            const json* type = FindType(a.value("type", json()));
            if (!type) continue;  // reported by the type test
            const int typeId = type->value("id", 0);
            // A type's sprite has the id one above it: the right arrow, type 70, uses sprite 71.
            const json* sprite = FindSprite(typeId + 1);
            if (!sprite) {
                ADD_FAILURE() << Where(row, i, a) << ": no sprite " << typeId + 1;
                continue;
            }
            double x = a.value("x", 0.0), y = a.value("y", 0.0);
            // Using the data's position for an arrow would test a place where it never stands.
            if (typeId == kRightArrow || typeId == kLeftArrow) {
                x = typeId == kRightArrow ? kRightArrowX : kLeftArrowX;
                y = kArrowY;
            }
            // Every look the actor can take must keep clear, not only the first.
            for (const auto& anim : Items(*sprite, "animations")) {
                const Box b = HitBox(x, y, a.value("scaleX", 1.0), a.value("scaleY", 1.0),
                                     a.value("angle", 0.0), anim);
                const std::string what =
                    Where(row, i, a) + ", animation \"" + anim.value("name", "") + "\"";
                // The small margin absorbs rounding from the sine and cosine; an area ending
                // exactly at 392 is allowed.
                EXPECT_LE(b.bottom, kBarTop + 1e-6)
                    << what << " reaches the inventory bar (bottom " << b.bottom << ")";
                // Two boxes overlap only if they do so on both axes. An area from (60,40) to
                // (100,80) does: 60 < 67, 100 > 30, 40 < 47 and 80 > 5.
                const bool overOptions = b.left < kOptionsRight && b.right > kOptionsLeft &&
                                         b.top < kOptionsBottom && b.bottom > kOptionsTop;
                EXPECT_FALSE(overOptions) << what << " covers the options button (" << b.left << ","
                                          << b.top << ")-(" << b.right << "," << b.bottom << ")";
            }
        }
    }
}

TEST(SceneDataActors, EveryDoorLeadsToASceneOfTheTableOrASiblingRow) {
    std::set<std::string> names;
    for (const auto& row : kSceneTable) names.insert(row.name);
    // Counted so that the test cannot pass by finding no doors at all.
    int doors = 0;
    for (const auto& row : kSceneTable) {
        const json& actors = Items(Scene(row.id), "actors");
        for (std::size_t i = 0; i < actors.size(); ++i) {
            const json& a = actors[i];
            const json type = a.value("type", json());
            // Both spellings of the door type have to be tried, as the data may use the id or the
            // name.
            if (type != json(21) && type != json("porta")) continue;
            ++doors;
            const json* porta = nullptr;
            for (const auto& b : Items(a, "behaviours"))
                if (b.value("name", "") == "portaB") porta = &b;
            if (!porta) {
                ADD_FAILURE() << Where(row, i, a) << ": a door without portaB";
                continue;
            }
            const std::string doorId = Values(*porta).value("type", "");
            // rfind with position 0 matches only at the start, which makes it a prefix test. Being
            // fatal, it ends the whole test at the first bad door id.
            ASSERT_EQ(doorId.rfind("porta", 0), 0u)
                << Where(row, i, a) << ": door id \"" << doorId << "\"";
            // Drops the five letters of "porta": "portalab" leads to "lab". The comparison that
            // follows is exact, case included.
            const std::string target = doorId.substr(5);
            EXPECT_TRUE(names.count(target) || kSiblingDoorTargets.count(target))
                << Where(row, i, a) << ": door id \"" << doorId << "\" names no scene";
        }
    }
    EXPECT_EQ(doors, 6);  // hall 2, corridor 2, kitchen and its intro copy 1 each
}

// Scene facts and scene behaviours that the rooms rely on.
struct SceneFacts {
    int id;
    bool invB;
    const char* qveditFont;  // nullptr: no QVedit; "none" / "default": its FONT value
    // 0 is not the same as -1: scene 104 has a table, but one without rows.
    int linkRows;            // -1: no link table
    double gravity;          // downwards
};

// Each row is found by its scene id, so the order is free, but a new scene in the table needs a
// row here too.
const std::vector<SceneFacts> kSceneFacts = {
    {48, false, nullptr, 1, 0},     {10, false, nullptr, 8, 0},     {45, false, nullptr, -1, 0},
    {46, false, nullptr, 2, 0},     {63, false, nullptr, -1, 0},    {66, false, nullptr, -1, 0},
    {105, false, "default", -1, 0}, {106, false, "default", -1, 0}, {107, false, "none", -1, 0},
    {108, false, "none", -1, 60},   {109, false, nullptr, -1, 0},   {85, true, nullptr, -1, 0},
    {86, true, nullptr, -1, 0},     {87, true, nullptr, -1, 0},     {88, true, nullptr, -1, 0},
    {89, true, nullptr, -1, 0},     {90, true, "none", -1, 60},     {92, true, nullptr, -1, 0},
    {93, true, nullptr, -1, 0},     {94, true, nullptr, -1, 0},     {95, true, "none", -1, 0},
    {96, true, nullptr, -1, 0},     {97, false, nullptr, -1, 0},    {98, true, nullptr, -1, 100},
    {99, true, nullptr, -1, 0},     {100, true, "none", -1, 0},     {102, true, nullptr, -1, 0},
    {103, true, nullptr, -1, 0},    {104, true, nullptr, 0, 0},
};

TEST(SceneDataBehaviours, ScenesCarryTheirBarTextBoxLinkTableAndGravity) {
    // Compares the counts only; it catches a scene added to one list and not to the other.
    ASSERT_EQ(kSceneFacts.size(), kSceneTable.size());
    for (const auto& f : kSceneFacts) {
        SCOPED_TRACE("scene " + std::to_string(f.id));
        const json& scene = Scene(f.id);
        EXPECT_EQ(SceneBehaviour(scene, "invB") != nullptr, f.invB);

        const json* qv = SceneBehaviour(scene, "QVedit");
        EXPECT_EQ(qv != nullptr, f.qveditFont != nullptr);
        if (qv && f.qveditFont) {
            // The default "missing" keeps an absent FONT apart from one that is null. Null is what
            // "none" expects, so without that default an absent key could pass for it.
            const json font = Values(*qv).value("FONT", json("missing"));
            EXPECT_EQ(font,
                      std::string(f.qveditFont) == "none" ? json(nullptr) : json(f.qveditFont));
        }

        const json* links = SceneBehaviour(scene, "OpenURLModified");
        EXPECT_EQ(links != nullptr, f.linkRows >= 0);
        if (links) {
            const json& values = Values(*links);
            const json buttons = values.value("Button Actor Type List", json::array());
            const json urls = values.value("URL List", json::array());
            EXPECT_EQ(int(buttons.size()), f.linkRows);
            // The two lists are parallel: a button and its URL share an index, so unequal lengths
            // would leave one without its partner.
            EXPECT_EQ(buttons.size(), urls.size());
            // A row is matched by the exact type name; a misspelt one silently opens nothing.
            for (const auto& b : buttons) EXPECT_NE(FindType(b), nullptr) << "link row " << b;
            for (const auto& u : urls) EXPECT_TRUE(u.is_string() && !u.get<std::string>().empty());
        }

        // A scene without the key counts as having no gravity. The pair is horizontal, then
        // vertical, and its size is asserted before either is read.
        const json g = scene.value("gravity", json::array({0, 0}));
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[0].get<double>(), 0);
        EXPECT_EQ(g[1].get<double>(), f.gravity);
    }
}

TEST(SceneDataLayers, BackgroundLayersAreKnownAndCarryTheirFixedNames) {
    for (const auto& row : kSceneTable) {
        for (const auto& l : Items(Scene(row.id), "layers")) {
            // Layers without a background are the actor layers, which other tests cover.
            if (!l.contains("background")) continue;
            const int bg = l["background"].get<int>();
            SCOPED_TRACE("scene " + std::to_string(row.id) + ", background " + std::to_string(bg));
            EXPECT_TRUE(HasBackground(bg)) << "not in the resource data";
            auto it = kBackgroundLayerNames.find(bg);
            // Fatal, because the iterator is dereferenced on the next line.
            ASSERT_NE(it, kBackgroundLayerNames.end()) << "a background that no scene lays";
            EXPECT_EQ(l.value("name", ""), it->second);
            // Only the secret cellar hides its mask.
            EXPECT_EQ(l.value("hidden", false), bg == 25 && row.id == 98);
        }
    }
}

TEST(SceneDataLayers, MirrorPicturesLieUnderTheMaskOnTheLayersTheSlidersName) {
    const json& layers = Items(Scene(99), "layers");
    std::vector<std::string> order;
    // Labels each layer in stacking order: "bg25" for a background, "2" for an actor layer. The
    // prefix keeps a background id from being taken for an actor layer's.
    for (const auto& l : layers)
        order.push_back(l.contains("background") ? "bg" + l["background"].dump() : l["id"].dump());
    const std::vector<std::string> pictures = {"0", "2", "3", "7", "bg25"};
    // std::search wants the five labels side by side, so a layer slipped in between the pictures,
    // or between them and the mask, fails as well.
    auto first = std::search(order.begin(), order.end(), pictures.begin(), pictures.end());
    EXPECT_NE(first, order.end())
        << "layers 0, 2, 3, 7 must stand back to front right under the mask";
    // The search begins at the matched run, so a layer 9 that lies below the pictures does not
    // count.
    EXPECT_NE(std::find(first, order.end(), "9"), order.end()) << "a front layer above the mask";

    std::map<std::string, int> sliderLayer;
    for (const auto& a : Items(Scene(99), "actors"))
        for (const auto& b : Items(a, "behaviours"))
            if (b.value("name", "") == "tastoSpecchioB") {
                const json& v = Values(b);
                // A slider without an id is stored as -1, which equals no expected layer.
                sliderLayer[v.value("type", "")] = v.value("id", -1);
            }
    const std::map<std::string, int> expected = {
        {"lui", 0}, {"occhi", 2}, {"sangue", 3}, {"nero", 7}};
    // Comparing whole maps also catches a missing slider or one of an unexpected type, not just a
    // wrong layer.
    EXPECT_EQ(sliderLayer, expected);
}

}  // namespace
