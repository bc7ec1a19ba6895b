#pragma once
// portaB, the doors between the rooms (actor type 21 `porta`). A door is known by its door id,
// "porta" + the name of the scene behind it, which is also its objMap key ("c" closed, "a"
// open). The state a press tests is the second character of the door's animation; objMap is
// read once, at creation, and every later change sets the animation and the key together.
#include <string>

#include "core/item_use.h"
#include "engine/scene.h"

namespace core {

class PortaB : public ItemTarget {
  public:
    static constexpr int kDoorType = 21;

    PortaB();
    void init() override;

    eng::Value type;  // the door id, read by name ("type") from other behaviours
    eng::Value anim;  // the look set at creation; empty keeps the type's default

  private:
    void press();
    bool closed() const;
    bool open() const;
    void enter();
    void openDoor();
    void useUpKey(const std::string& key);
};

// The live door whose portaB door id is `doorId`; none when the scene has no such door.
eng::ActorRef findDoor(eng::Scene& scene, const std::string& doorId);

// Shows `door` open in place and marks its door id open in objMap: what a door's own opening
// does, less its sound. The corridor's code cubes open the music-room door this way.
void showDoorOpen(eng::Engine& engine, eng::Actor& door);

}  // namespace core
