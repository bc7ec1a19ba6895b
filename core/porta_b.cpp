#include "core/porta_b.h"

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace core {

namespace {
constexpr size_t kPrefixLength = 5;  // "porta"

// How a door answers a press. Every door of the house and of the sibling episodes shares one
// behaviour; its door id picks the row.
enum class Rule {
    Keyed,             // locked sound when closed, its key opens it, the door sound on entering
    KeyedSilentEntry,  // the same, but entering plays nothing
    Keyless,           // a plain press opens it, the next one enters
    MusicRoom,         // only the code cubes open it; closed, it ignores the press
    Camera,            // keyless once objMap `quadri` is 0, locked before that
};

struct DoorRow {
    const char* doorId;
    const char* key;  // the item that unlocks it, or null
    Rule rule;
};

constexpr DoorRow kDoors[] = {
    {"portastanzaOmicidio1", "chiave", Rule::Keyed},
    {"portacucinaSCENE", "chiaveCucina", Rule::Keyed},
    {"portastanzaTollard", "chiavetta", Rule::Keyed},
    {"portaufficioG", nullptr, Rule::Keyless},
    {"portasalaMusica", nullptr, Rule::MusicRoom},
    // Doors of the sibling episodes; no scene of this one places them.
    {"portalab", "chiavelab", Rule::KeyedSilentEntry},
    {"portaCBlab", nullptr, Rule::Keyless},
    {"portacamera", nullptr, Rule::Camera},
};

const DoorRow* rowOf(const std::string& doorId) {
    for (const DoorRow& row : kDoors)
        if (doorId == row.doorId) return &row;
    return nullptr;
}

// The variant character of a look ("4" of "4c"); "" for an empty name.
std::string variantOf(const eng::Actor& door) {
    return eng::textSub(door.animation(), 0, 1);
}
}  // namespace

PortaB::PortaB() {
    attr("type", type, eng::AttrKind::Text);
    attr("anim", anim, eng::AttrKind::Text);
}

void PortaB::init() {
    eng::Actor* door = actor();
    if (!door) return;
    door->keepActiveOffScreen = true;  // the kitchen door starts above the stage
    if (!anim.text().empty()) door->setAnimation(anim.text());
    // Without an objMap value this asks for a look like "4null", which keeps the current one.
    door->setAnimation(variantOf(*door) + objMapEntry(engine(), type.text()).text());
    onPress([this] { press(); });
}

bool PortaB::closed() const {
    return actor() && eng::textSub(actor()->animation(), 1, 1) == "c";
}

bool PortaB::open() const {
    return actor() && eng::textSub(actor()->animation(), 1, 1) == "a";
}

void PortaB::enter() {
    switchWithFades(engine(), eng::textDropFirst(type.text(), kPrefixLength));
}

void PortaB::openDoor() {
    engine().playSound(sound::kKey);
    if (eng::Actor* door = actor()) showDoorOpen(engine(), *door);
}

void PortaB::useUpKey(const std::string& key) {
    useUp(key);
    game("SELEZ") = "z";
}

// The tests of a row run one after the other, each on the state left by the one before, so no
// single press both opens a door and enters it.
void PortaB::press() {
    const DoorRow* row = rowOf(type.text());
    if (!row) return;
    auto keyless = [&] {
        if (open() && handsFree(engine())) {
            engine().playSound(sound::kDoor);
            enter();
        }
        if (closed() && handsFree(engine())) openDoor();
    };
    switch (row->rule) {
        case Rule::Keyed:
        case Rule::KeyedSilentEntry:
            if (closed() && handsFree(engine())) engine().playSound(sound::kLocked);
            if (open() && handsFree(engine())) {
                if (row->rule == Rule::Keyed) engine().playSound(sound::kDoor);
                enter();
            }
            if (closed() && holds(engine(), row->key)) {
                openDoor();
                useUpKey(row->key);
            }
            break;
        case Rule::Keyless:
            keyless();
            break;
        case Rule::MusicRoom:
            // Closed, it ignores the press and stays silent: only the code cubes open it.
            if (open() && handsFree(engine())) {
                engine().playSound(sound::kDoor);
                enter();
            }
            break;
        case Rule::Camera:
            if (objMapIsZero(engine(), "quadri")) {
                keyless();
            } else if (closed() && handsFree(engine())) {
                engine().playSound(sound::kLocked);
            }
            break;
    }
}

eng::ActorRef findDoor(eng::Scene& scene, const std::string& doorId) {
    for (const eng::ActorRef& ref : scene.actorsOfType(PortaB::kDoorType))
        if (eng::Actor* a = ref.get(); a && a->getAttribute("portaB", "type").text() == doorId)
            return ref;
    return {};
}

void showDoorOpen(eng::Engine& engine, eng::Actor& door) {
    door.setAnimation(variantOf(door) + "a");
    setObjMapEntry(engine, door.getAttribute("portaB", "type").text(), eng::Value("a"));
}

}  // namespace core
