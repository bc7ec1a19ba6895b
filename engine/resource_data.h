#pragma once
// What the game's resource data (assets/data/resources.json) says of actor types, sprites,
// backgrounds, fonts and sounds.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

struct Animation {
    int id = 0;
    std::string name;
    int frames = 1;
    int width = 0, height = 0;  // one frame
    int durationMs = 100;       // per frame
    std::optional<Box> shape;   // hit / collision box inside the frame
    bool roundShape = false;    // the shape is the circle inscribed in `shape` (a square)
    std::string key;            // resource-map key of its image ("183-75.png")
};

struct Sprite {
    int id = 0;
    std::vector<Animation> animations;  // in fetch order; the first is the default look
    const Animation* find(const std::string& name) const;
};

enum class BodyKind { Kinematic, Dynamic, Static };

struct PhysicsData {
    BodyKind body = BodyKind::Kinematic;
    double density = 1;
    bool gravity = true;
    bool fixedRotation = false;
    bool circle = false;
};

struct ActorType {
    int id = 0;
    std::string name;
    int group = -1;
    std::vector<std::string> behaviours;  // carried by every actor of the type
    PhysicsData physics;
    const Sprite* sprite = nullptr;  // sprite id + 1; null for spriteless types
};

struct Background {
    int id = 0;
    std::string name;
    int width = 800, height = 480;
    std::string key;  // "<id>-0.png"
};

struct SoundInfo {
    int id = 0;
    bool music = false;
    std::string path() const;  // assets/sfx/sound-<id>.mp3 or assets/music/...
};

class ResourceData {
  public:
    // Parses resources.json; problems go to `errors` (one line each) and what could be read stays.
    static ResourceData parse(const std::string& json, std::vector<std::string>& errors);

    const ActorType* type(int id) const;
    const ActorType* type(const std::string& name) const;
    const Sprite* sprite(int id) const;
    const Background* background(int id) const;
    const SoundInfo* sound(int id) const;
    const std::map<int, ActorType>& types() const { return types_; }
    const std::map<int, Sprite>& sprites() const { return sprites_; }
    const std::map<int, Background>& backgrounds() const { return backgrounds_; }

  private:
    std::map<int, ActorType> types_;
    std::map<std::string, int> typeByName_;
    std::map<int, Sprite> sprites_;
    std::map<int, Background> backgrounds_;
    std::map<int, SoundInfo> sounds_;
};

}  // namespace eng
