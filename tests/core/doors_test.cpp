// Doors on the rooms' own scene data at a new game: the hall's two doors, the three keyed doors
// with and without their key, presses that a selection, the text box or a close-up hold off,
// the music-room door that only the code cubes open, the intro kitchen's copy of the boy's door,
// the look a door takes at creation, the sibling episodes' rows, and an open door after a save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/porta_b.h"
#include "house_kit.h"

namespace {

using house_kit::HouseFixture;
using testing_support::Requested;
using Json = nlohmann::json;

// The intro kitchen is a scene of its own, separate from the kitchen, though the door in each
// reads the same objMap entry.
constexpr int kHall = 102, kOffice = 85, kMurderRoom = 88, kCorridor = 89, kMusicRoom = 90,
              kKitchen = 93, kBoysRoom = 95, kIntroKitchen = 106;

// Doors are addressed by their order in the scene data, counted from 1. A test enters a room,
// presses a door, then reads three results: the sounds of that press, the door's look, and the
// scene switch asked for, if there is one.
class Doors : public HouseFixture {
  protected:
    eng::Actor* door(int n) { return actor("porta", n); }
    // A missing door gives a text that matches no look, so the comparison fails readably instead
    // of going through a null pointer.
    std::string look(int n) {
        eng::Actor* d = door(n);
        return d ? d->animation() : "(none)";
    }
    // The sound log is emptied first, so what soundsPlayed() returns afterwards belongs to this
    // press alone. A failed ASSERT here leaves only the helper; the calling test runs on.
    void pressDoor(int n) {
        forgetSounds();
        ASSERT_TRUE(pressActor("porta", n));
    }
    // The music-room door, above the code cubes that stand on it.
    void pressMusicRoomDoor() {
        forgetSounds();
        // The tests expect silence from this door while it is closed, so the point must first be
        // shown to lie on it; a press that missed would be silent too.
        ASSERT_TRUE(door(2)->hits(120, 50));
        press(120, 50);
    }
    // Looks at the request only and does not run the switch. The early ASSERT keeps the lines
    // below from reading an empty optional.
    void expectSwitch(int target) {
        auto r = requested();
        ASSERT_TRUE(r.has_value()) << "no switch asked for";
        EXPECT_EQ(r->target, target);
        EXPECT_DOUBLE_EQ(r->outSec, 0.4);
        EXPECT_DOUBLE_EQ(r->inSec, 0.4);
    }
    // A fixture room with one door carrying these portaB values.
    void enterDoorRoom(int id, const Json& values) {
        // The scene carries invB because the bar is what takes a used key out of the inventory; in
        // a room without it the key stays held.
        Json scene = {
            {"layers", Json::array({Json{{"id", 0}, {"name", "actors"}}})},
            {"behaviours", Json::array({Json{{"name", "invB"}, {"values", Json::object()}}})},
            {"actors",
             Json::array({Json{
                 {"type", 21},
                 {"x", 300},
                 {"y", 18},
                 {"behaviours", Json::array({Json{{"name", "portaB"}, {"values", values}}})}}})}};
        // The scene must be in the table and have its data before it is entered. Callers pass a
        // new id each time, which also makes the name unique.
        engine().addScene(id, "doorRoom" + std::to_string(id));
        engine().switcher().setSceneData(id, scene.dump());
        enter(id);
    }
};

TEST_F(Doors, HallAtANewGame) {
    enter(kHall);
    EXPECT_EQ(look(1), "4c");  // the murder room's
    EXPECT_EQ(look(2), "4c");  // the office's

    // With nothing selected a closed keyed door answers with sound 381 and stays shut. The office
    // door below needs no key: its first press opens it and its second asks for the switch.
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{381});
    EXPECT_EQ(look(1), "4c");
    EXPECT_FALSE(requested());

    pressDoor(2);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{69});
    EXPECT_EQ(look(2), "4a");
    EXPECT_EQ(objMap("portaufficioG").text(), "a");
    EXPECT_FALSE(requested()) << "opening does not enter";

    pressDoor(2);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    expectSwitch(kOffice);
    // The fades take 0.4 s out and 0.4 s in, 800 ms together, so 850 ms ends inside the new scene.
    advanceMs(850);
    EXPECT_EQ(sceneName(), "ufficioG");
}

struct KeyedDoor {
    int room;
    int n;  // which door of the room, in data order
    const char* doorId;
    const char* key;
    const char* otherKey;
    int target;
};

TEST_F(Doors, KeyedDoorsOpenOnlyWithTheirOwnKey) {
    for (const KeyedDoor& d :
         {KeyedDoor{kHall, 1, "portastanzaOmicidio1", "chiave", "chiaveCucina", kMurderRoom},
          KeyedDoor{kCorridor, 1, "portacucinaSCENE", "chiaveCucina", "chiave", kKitchen},
          KeyedDoor{kKitchen, 1, "portastanzaTollard", "chiavetta", "chiaveCucina", kBoysRoom}}) {
        SCOPED_TRACE(d.doorId);
        // Both keys are held from the start, so the later check that only otherKey is left proves
        // that the door used up its own key and nothing else.
        hold({d.otherKey, d.key});
        enter(d.room);
        ASSERT_EQ(look(d.n), "4c");

        pressDoor(d.n);  // nothing selected
        EXPECT_EQ(soundsPlayed(), std::vector<int>{381});
        EXPECT_EQ(look(d.n), "4c");

        // A selected item is its key name plus SEL: chiaveCucina becomes chiaveCucinaSEL.
        select(std::string(d.otherKey) + "SEL");
        pressDoor(d.n);
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(look(d.n), "4c");
        EXPECT_EQ(selez(), std::string(d.otherKey) + "SEL") << "a wrong key stays selected";

        select(std::string(d.key) + "SEL");
        pressDoor(d.n);
        ASSERT_FALSE(soundsPlayed().empty());
        // Only the first sound is compared, because the bar plays its own when an item is removed.
        // In the intro kitchen, which has no bar, the whole list is just 69.
        EXPECT_EQ(soundsPlayed().front(), 69);
        EXPECT_EQ(look(d.n), "4a");
        EXPECT_EQ(objMap(d.doorId).text(), "a");
        EXPECT_EQ(held(), std::vector<std::string>{d.otherKey}) << "the key leaves the bar";
        EXPECT_EQ(selez(), "z");
        EXPECT_FALSE(requested()) << "the scene changes only on the next press";

        pressDoor(d.n);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
        expectSwitch(d.target);
        // Every room starts with the new-game doors again.
        setObjMap(d.doorId, "c");
    }
}

TEST_F(Doors, SelectionTextBoxAndCloseUpHoldPressesOff) {
    struct Case {
        const char* selez;
        const char* murderDoor;
        const char* officeDoor;
    };
    // chiaveSEL is paired only with open doors, since it would rightly open the closed murder
    // door; here it must hold off entering. chiaveCucinaSEL fits neither door and also stops the
    // keyless office door from opening. TEXT and POPUP are tried on both states.
    for (const Case& c :
         {Case{"chiaveSEL", "a", "a"}, Case{"chiaveCucinaSEL", "c", "c"}, Case{"TEXT", "c", "c"},
          Case{"TEXT", "a", "a"}, Case{"POPUP", "c", "c"}, Case{"POPUP", "a", "a"}}) {
        SCOPED_TRACE(std::string(c.selez) + " murder door " + c.murderDoor + ", office door " +
                     c.officeDoor);
        setObjMap("portastanzaOmicidio1", c.murderDoor);
        setObjMap("portaufficioG", c.officeDoor);
        hold({"chiave", "chiaveCucina"});
        enter(kHall);
        select(c.selez);
        for (int n : {1, 2}) {
            const std::string before = look(n);
            pressDoor(n);
            EXPECT_TRUE(soundsPlayed().empty());
            EXPECT_EQ(look(n), before);
        }
        EXPECT_FALSE(requested());
        EXPECT_EQ(selez(), c.selez);
        EXPECT_EQ(held(), (std::vector<std::string>{"chiave", "chiaveCucina"}));
    }
}

TEST_F(Doors, MusicRoomDoorOpensOnlyFromOutside) {
    hold({"bigliettoPORTA"});
    enter(kCorridor);
    EXPECT_EQ(look(2), "1c") << "it keeps the type's default variant";

    for (const char* sel : {"z", "bigliettoPORTASEL"}) {
        SCOPED_TRACE(sel);
        select(sel);
        pressMusicRoomDoor();
        EXPECT_TRUE(soundsPlayed().empty()) << "closed, it is silent";
        EXPECT_EQ(look(2), "1c");
        EXPECT_FALSE(requested());
    }

    // What the solved code cubes do to it: found by its door id, shown open in place.
    select("z");
    // The search covers only the scene it is given, which is why the hall's door id finds nothing
    // here.
    eng::ActorRef found = core::findDoor(*scene(), "portasalaMusica");
    ASSERT_TRUE(found);
    EXPECT_EQ(found.get(), door(2));
    // This changes both the look, from 1c to 1a with the variant digit kept, and the objMap entry,
    // so the next press takes the open door's path.
    core::showDoorOpen(engine(), *found.get());
    EXPECT_EQ(look(2), "1a");
    EXPECT_EQ(objMap("portasalaMusica").text(), "a");
    EXPECT_FALSE(core::findDoor(*scene(), "portaufficioG")) << "the hall's door is not here";

    pressMusicRoomDoor();
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    expectSwitch(kMusicRoom);
}

TEST_F(Doors, IntroKitchenDoorReadsTheKitchenDoorsKey) {
    enter(kIntroKitchen);
    EXPECT_EQ(look(1), "4c");
    // Sound 381 is the answer to an empty selection; with a wrong item selected the press would be
    // silent.
    ASSERT_EQ(selez(), "z");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{381});

    // No bar in the intro: the key is used up all the same, and stays held.
    hold({"chiavetta"});
    select("chiavettaSEL");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{69});
    EXPECT_EQ(look(1), "4a");
    EXPECT_EQ(selez(), "z");
    EXPECT_EQ(held(), std::vector<std::string>{"chiavetta"});

    enter(kKitchen);
    EXPECT_EQ(look(1), "4a") << "one state for both copies of the door";
}

TEST_F(Doors, LookAtCreationComesFromAnimAndObjMap) {
    struct Case {
        const char* anim;
        std::optional<const char*> state;
        const char* look;
    };
    int id = 600;
    // A look is a variant digit and a state letter. The objMap state replaces the letter, so 4c
    // with a gives 4a; an empty or unknown anim falls back to variant 1, so zz with a gives 1a.
    // Without a state the anim stands as it is.
    for (const Case& c : {Case{"4c", "c", "4c"}, Case{"4c", "a", "4a"}, Case{"", "c", "1c"},
                          Case{"", "a", "1a"}, Case{"2c", "a", "2a"}, Case{"zz", "a", "1a"},
                          Case{"4c", std::nullopt, "4c"}, Case{"4a", std::nullopt, "4a"}}) {
        SCOPED_TRACE(std::string("anim \"") + c.anim + "\", objMap " +
                     (c.state ? *c.state : "unset"));
        // The entry left by the case before must go, or the unset cases would read its state.
        engine().attributes().get("objMap").map()->erase("portaTest");
        if (c.state) setObjMap("portaTest", *c.state);
        enterDoorRoom(id++, {{"type", "portaTest"}, {"anim", c.anim}, {"TOremove", ""}});
        EXPECT_EQ(look(1), c.look);
        EXPECT_TRUE(door(1)->keepActiveOffScreen);
    }
}

TEST_F(Doors, SiblingEpisodesRows) {
    // Their scenes are not in this episode's table; here they are, so the switches show.
    engine().addScene(700, "lab");
    engine().addScene(701, "CBlab");
    engine().addScene(702, "camera");
    // The captured id moves on with each call, so every room is a new scene. The state is set
    // before entering because the door takes its look when it is created.
    auto room = [this, id = 710](const char* doorId, const char* state) mutable {
        setObjMap(doorId, state);
        enterDoorRoom(id++, {{"type", doorId}, {"anim", "4c"}, {"TOremove", ""}});
    };

    room("portalab", "c");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{381});
    hold({"chiavelab"});
    room("portalab", "c");
    select("chiavelabSEL");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed().front(), 69);
    EXPECT_EQ(look(1), "4a");
    EXPECT_TRUE(held().empty());
    pressDoor(1);
    EXPECT_TRUE(soundsPlayed().empty()) << "the lab door enters without a sound";
    expectSwitch(700);

    room("portaCBlab", "c");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{69});
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    expectSwitch(701);

    // While quadri is 1 this door is blocked in both states: closed it gives 381, open it is
    // silent. At 0 it opens without a key.
    setObjMap("quadri", 1);
    room("portacamera", "c");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{381});
    room("portacamera", "a");
    pressDoor(1);
    EXPECT_TRUE(soundsPlayed().empty()) << "open, it does nothing before the pictures are done";
    EXPECT_FALSE(requested());
    setObjMap("quadri", 0);
    room("portacamera", "c");
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{69});
    pressDoor(1);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    expectSwitch(702);

    // A door id with no row of its own still takes its look from the data, but a press does
    // nothing.
    room("portaNowhere", "c");
    pressDoor(1);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(look(1), "4c");
}

TEST_F(Doors, OpenDoorShowsOpenAfterTheGameIsContinued) {
    enter(kHall);
    pressDoor(2);
    ASSERT_EQ(look(2), "4a");
    // The save stores the state as it stands 100 ms after the scene starts, so the door has to be
    // opened before then.
    advanceMs(150);  // the autosave
    relaunch();
    // Loading comes before entering, as the doors read objMap at creation.
    ASSERT_TRUE(engine().attributes().load(platform(), [](const std::string&) {}));
    enter(kHall);
    EXPECT_EQ(look(2), "4a");
    EXPECT_EQ(look(1), "4c");
}

}  // namespace
