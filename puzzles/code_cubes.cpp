/*
 * Turns the pressed cube one face on, then counts the cubes in the scene that stand at their code
 * face. A cube's face is kept only as the name of its animation, so turning and counting both read
 * that name. At three matches the pressed cube locks, and after a delay it opens the door, spends
 * the note and removes the cubes. The shared key carries progress between visits: 1 puts the cubes
 * at their start faces, 0 removes them on entry.
 */
#include "puzzles/code_cubes.h"

#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "puzzles/answers.h"

namespace puzzles {

namespace {
constexpr int kCube = 924, kDoor = 21;
constexpr double kOpenMs = 600;
const char* const kKey = "cubecode";
const char* const kDoorId = "portasalaMusica";
const char* const kNote = "bigliettoPORTA";

// The face a cube starts on and the face of the code, by its number.
const char* startFace(const eng::Value& num) {
    if (eng::looseEq(num, eng::Value(1))) return "1";
    if (eng::looseEq(num, eng::Value(2))) return "10";
    if (eng::looseEq(num, eng::Value(3))) return "4";
    return nullptr;
}
std::optional<std::string> codeFace(const eng::Value& num) {
    // Cube numbers start at 1 and the array at 0: cube 2 takes entry 1, so "9". Another number has
    // no code face and never counts as a match.
    for (std::size_t n = 1; n <= answers::kCubeFaces.size(); ++n)
        if (eng::looseEq(num, eng::Value(double(n))))
            return std::to_string(answers::kCubeFaces[n - 1]);
    return std::nullopt;
}
}  // namespace

void CubecodeB::init() {
    eng::Actor* a = actor();
    if (!a) return;
    // Solved on an earlier visit: gone for good.
    if (core::keyIs(engine(), kKey, eng::Value(0))) {
        scene().recycle(self());
        return;
    }
    if (core::keyIs(engine(), kKey, eng::Value(1))) {
        if (const char* face = startFace(num)) a->setAnimation(face);
    }
    onPress([this] { press(); });
}

void CubecodeB::press() {
    eng::Actor* a = actor();
    if (!a || !abi.boolean()) return;
    // The face is the animation's name read as a number; 12 is followed by 1.
    double face = eng::leadingNumber(a->animation()) + 1;
    if (face == 13) face = 1;
    a->setAnimation(eng::numberText(face));
    engine().playSound(core::sound::kClick);

    int atCode = 0;
    // Runs after the turn, so the pressed cube is counted with its new face.
    for (const eng::ActorRef& ref : scene().actorsOfType(kCube)) {
        eng::Actor* cube = ref.get();
        if (!cube) continue;
        const auto target = codeFace(cube->getAttribute("cubecodeB", "num"));
        if (target && cube->animation() == *target) ++atCode;
    }
    code = atCode;
    if (atCode != 3) return;

    abi = false;
    engine().playSound(core::sound::kChime);
    after(kOpenMs, [this] { openDoor(); });
}

void CubecodeB::openDoor() {
    engine().playSound(core::sound::kKey);
    core::setObjMapEntry(engine(), kKey, eng::Value(0));
    for (const eng::ActorRef& ref : scene().actorsOfType(kDoor)) {
        eng::Actor* door = ref.get();
        if (!door || door->getAttribute("portaB", "type").text() != kDoorId) continue;
        core::setObjMapEntry(engine(), kDoorId, eng::Value("a"));
        door->setAnimation(eng::textSub(door->animation(), 0, 1) + "a");
        TOremove = kNote;
        runEvent("remove");
        game("SELEZ") = "z";
    }
    // Last, because the cube running this is among those recycled.
    for (const eng::ActorRef& ref : scene().actorsOfType(kCube)) scene().recycle(ref);
}

}  // namespace puzzles
