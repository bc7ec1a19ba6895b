// The corridor's code cubes on their own scene data at a new game: the start faces, the turn
// from 12 to 1, the code that opens the music-room door 600 ms later and uses up the office
// note, presses during that wait and with an item selected, and the corridor after the solve.
#include <gtest/gtest.h>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kCorridor = 89, kHall = 102, kMusicRoom = 90;

class CodeCubes : public PuzzleFixture {
  protected:
    eng::Actor* cube(int num) { return actorWith("cubecode", "cubecodeB", "num", eng::Value(num)); }
    std::string face(int num) {
        eng::Actor* c = cube(num);
        return c ? c->animation() : "(gone)";
    }
    void turn(int num, int presses) {
        for (int i = 0; i < presses; ++i) clickOn(cube(num));
    }
    eng::Actor* musicDoor() {
        return actorWith("porta", "portaB", "type", eng::Value("portasalaMusica"));
    }
    // Turns the top and middle cubes to their code faces and the bottom one short of it.
    void turnAllButTheLast() {
        turn(1, 4);
        turn(2, 11);
        turn(3, 6);
    }
};

TEST_F(CodeCubes, TheCubesStartOnTheirFacesWhileUnsolved) {
    enter(kCorridor);
    EXPECT_EQ(face(1), "1");
    EXPECT_EQ(face(2), "10");
    EXPECT_EQ(face(3), "4");

    setObjMap("cubecode", 0);
    enter(kCorridor);
    EXPECT_TRUE(actors("cubecode").empty()) << "solved on an earlier visit";

    // Neither 0 nor 1 (never written by a game): the cubes stay with their placed look.
    setObjMap("cubecode", eng::Value());
    enter(kCorridor);
    EXPECT_EQ(actors("cubecode").size(), 3u);
    EXPECT_EQ(face(2), "1");
}

TEST_F(CodeCubes, EachPressShowsTheNextFaceAndTwelveGoesToOne) {
    enter(kCorridor);
    for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
        forgetSounds();
        turn(1, 1);
        EXPECT_EQ(face(1), std::to_string(expected));
        EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    }
}

TEST_F(CodeCubes, FiveNineElevenOpenTheDoorUseTheNoteAndTakeTheCubesAway) {
    hold({"chiave", "bigliettoPORTA"});
    enter(kCorridor);
    ASSERT_EQ(musicDoor()->animation(), "1c");
    turnAllButTheLast();
    EXPECT_EQ(attrOf(cube(3), "cubecodeB", "code").number(), 2) << "two cubes at their code face";

    forgetSounds();
    turn(3, 1);
    EXPECT_EQ(face(3), "11");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467})) << "the success sound at once";
    EXPECT_FALSE(attrOf(cube(3), "cubecodeB", "abi").boolean()) << "the completing cube locks";
    EXPECT_TRUE(attrOf(cube(1), "cubecodeB", "abi").boolean());
    EXPECT_TRUE(objMap("cubecode").looseEquals(1)) << "the rest waits 600 ms";

    // The other cubes still turn meanwhile; the door opens all the same.
    forgetSounds();
    turn(1, 1);
    EXPECT_EQ(face(1), "6");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    forgetSounds();
    turn(3, 1);
    EXPECT_EQ(face(3), "11");
    EXPECT_TRUE(soundsPlayed().empty()) << "a locked cube is silent";

    advanceMs(560);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{69, 184})) << "the lock, then the bar rebuilt";
    EXPECT_EQ(objMap("cubecode").number(), 0);
    EXPECT_TRUE(objMap("cubecode").isNumber());
    EXPECT_EQ(objMap("portasalaMusica").text(), "a");
    EXPECT_EQ(musicDoor()->animation(), "1a");
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(selez(), "z");
    EXPECT_TRUE(actors("cubecode").empty());

    // From now on the door leads into the music room.
    forgetSounds();
    clickOn(musicDoor());
    EXPECT_EQ(soundsPlayed(), std::vector<int>{68});
    expectSwitchTo(kMusicRoom);
}

TEST_F(CodeCubes, TheSelectionIsNotTestedAndTheNoteNeedNotBeHeld) {
    for (const char* selection : {"chiaveSEL", "POPUP", "TEXT"}) {
        SCOPED_TRACE(selection);
        setObjMap("cubecode", 1);
        setObjMap("portasalaMusica", "c");
        hold({"chiave"});
        enter(kCorridor);
        select(selection);
        turnAllButTheLast();
        EXPECT_EQ(face(3), "10") << "turned whatever is selected or open";
        turn(3, 1);
        advanceMs(600);
        EXPECT_EQ(objMap("portasalaMusica").text(), "a");
        EXPECT_EQ(held(), std::vector<std::string>{"chiave"}) << "nothing held is taken";
        EXPECT_EQ(selez(), "z") << "cleared even under an open close-up";
    }
}

TEST_F(CodeCubes, OnlyTheCodeFacesOpen) {
    enter(kCorridor);
    turn(1, 5);  // face 6, one past its code face, turned while the others are off theirs
    turn(2, 11);
    turn(3, 7);
    advanceMs(700);
    EXPECT_TRUE(objMap("cubecode").looseEquals(1));
    EXPECT_EQ(objMap("portasalaMusica").text(), "c");
    EXPECT_EQ(actors("cubecode").size(), 3u);
}

TEST_F(CodeCubes, LeavingBeforeTheDoorOpensLeavesTheCubesToSolveAgain) {
    enter(kCorridor);
    turnAllButTheLast();
    turn(3, 1);
    advanceMs(300);
    enter(kHall);
    advanceMs(600);
    EXPECT_TRUE(objMap("cubecode").looseEquals(1));
    enter(kCorridor);
    EXPECT_EQ(face(1), "1");
    EXPECT_EQ(face(2), "10");
    EXPECT_EQ(face(3), "4");
    EXPECT_EQ(musicDoor()->animation(), "1c");
}

TEST_F(CodeCubes, AFaceThatIsNoNumberDoesNotStopTheGame) {
    // The cubes' rule on a dot, whose looks are "do" and "up": the next face reads NaN and the
    // look stays.
    addSceneCopy(kCorridor, 2089, "cubeOnADot", [](nlohmann::json& d) {
        d["actors"].push_back(
            {{"type", 988},
             {"x", 600},
             {"y", 340},
             {"behaviours", {{{"name", "cubecodeB"}, {"values", {{"num", 1}}}}}}});
    });
    enter(2089);
    eng::Actor* dot = actor("armadioDOT");
    ASSERT_NE(dot, nullptr);
    clickOn(dot);
    EXPECT_EQ(dot->animation(), "do");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_FALSE(traced("uncaught"));
}

}  // namespace
