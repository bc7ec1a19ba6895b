#pragma once
// One scene's data file (assets/data/scenes/<id>.json), parsed. The format:
//   {"id": 102, "name": "STARTtollard", "width": 800, "height": 480, "background": "#000000",
//    "gravity": [0, 0], "tile": [32, 32],
//    "layers": [{"background": 881, "name": "BGDcorridoi", "hidden": false},
//               {"id": 0, "name": "front"}],
//    "regions": [{"polygon": [[x, y], ...]}, {"box": [x, y, w, h]}],
//    "behaviours": [{"name": "invB", "values": {"TXT": ""}}],
//    "actors": [{"type": 21 | "porta", "x": 0, "y": 0, "layer": 0, "scaleX": 1, "scaleY": 1,
//                "angle": 0, "group": 5, "id": "door1",
//                "behaviours": [{"name": "portaB", "values": {"type": "portaufficioG"}}],
//                "values": {"OBJtakeB": {"BlocchiLIST": ["puzScrivania"]}}}]}
// Property values use the registered attribute names; a font is a number, null or "default";
// an actor value is a placement "id".
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "platform/display_list.h"

namespace eng {

struct LayerData {
    bool isBackground = false;
    int id = 0;            // actor layer id
    int backgroundId = 0;  // background layers
    std::string name;
    bool hidden = false;
};

struct RegionData {
    bool isBox = true;
    double x = 0, y = 0, w = 0, h = 0;
    std::vector<std::pair<double, double>> polygon;
    bool contains(double px, double py) const;
};

struct BehaviourData {
    std::string name;
    std::vector<std::pair<std::string, Value>> values;
    std::vector<std::pair<std::string, std::string>> actorValues;  // attribute -> placement id
};

struct PlacedActorData {
    Value type;  // id or name
    double x = 0, y = 0;
    std::optional<int> layer;
    double scaleX = 1, scaleY = 1, angle = 0;
    std::optional<int> group;
    std::string placementId;
    std::vector<BehaviourData> behaviours;  // the placement's own
    std::vector<BehaviourData> typeValues;  // values for the type's behaviours
};

struct SceneData {
    int id = 0;
    std::string name;
    int width = 800, height = 480;
    plat::Color background{0, 0, 0, 255};
    double gravityX = 0, gravityY = 0;
    int tileW = 32, tileH = 32;
    std::vector<LayerData> layers;
    std::vector<RegionData> regions;
    std::vector<BehaviourData> behaviours;
    std::vector<PlacedActorData> actors;

    // Parses; each problem goes to `errors` as one line with the file and its place
    // ("layers[1].background: not a whole number"). A bad scene fact keeps its default, a bad
    // layer, behaviour or actor is dropped alone, a bad region stays empty at its index; the
    // rest of the scene stands.
    static SceneData parse(const std::string& json, const std::string& file,
                           std::vector<std::string>& errors);
};

}  // namespace eng
