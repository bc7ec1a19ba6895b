// The piano close-up on its own scene data at a new game: the shared five-digit window and the
// tune that solves it, the second key's leading "x", the sounds and the switch of the solving
// press, the clue used up (or not held), presses under a close-up or a selection, the keys'
// looks and notes, and the sibling episode's four-digit lock on a copy of the scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "closeups_kit.h"
#include "platform/frame_clock.h"

namespace {

using closeups_kit::PuzzleFixture;

constexpr int kPiano = 103, kMusicRoom = 90;
constexpr int kSlotSound = 184, kSuccess = 467;

// Plays the close-up key by key with two items held: "seqPiano", the clue that the solving press
// drops, and "chiave", which shows that nothing else is dropped. Keys are numbered 1 to 8, but the
// digit a key adds is a value of its own: key 2 adds 3 and key 7 adds 8.
class Piano : public PuzzleFixture {
  protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        hold({"seqPiano", "chiave"});
        enter(kPiano);
    }

    eng::Actor* key(int n) { return actor("ombraTastoPiano", n); }
    eng::Value keyAttr(int n, const std::string& name) {
        return attrOf(key(n), "ombraTastoB", name);
    }
    // "ran" is 1, 2 or 3, so the sound is 862, 863 or 864. It is drawn on entry, so read it in the
    // same visit as the press.
    int note(int n) { return 861 + int(keyAttr(n, "ran").number()); }
    void play(int n) { clickOn(key(n)); }
    // Every key's code, which must be one and the same.
    std::string code() {
        // The keys agree from the first press on. Before it, key 2 holds "x" and the others an
        // empty code, so tests read keyAttr there.
        const std::string first = keyAttr(1, "code").text();
        for (int n = 2; n <= 8; ++n) EXPECT_EQ(keyAttr(n, "code").text(), first) << "key " << n;
        return first;
    }
    bool solved() { return objMap("pianoforte").looseEquals(1); }
};

TEST_F(Piano, TheTuneSolvesOnThePressThatMakesTheLastFiveRight) {
    struct Case {
        std::vector<int> keys;
        int solvedAt;  // 1-based press, 0 never
    };
    // The tune's keys 2, 4, 2, 6, 7 add 3, 6, 3, 5, 8. Begun with key 2, the window goes x3, x36,
    // x363, x3635, and the fifth press pushes the x out and leaves 36358.
    const std::vector<Case> cases = {
        {{2, 4, 2, 6, 7}, 5},
        {{1, 3, 2, 4, 2, 6, 7}, 7},
        {{2, 2, 4, 2, 6, 7}, 6},
        {{2, 4, 2, 6, 5, 2, 4, 2, 6, 7}, 10},  // a wrong fifth note: the whole tune again
        {{2, 4, 2, 6, 5, 7}, 0},
        {{7, 6, 2, 4, 2}, 0},
    };
    for (const Case& c : cases) {
        std::string name;
        for (int k : c.keys) name += std::to_string(k);
        SCOPED_TRACE("keys " + name);
        // The cases share one object map, so the 1 left by a solved case must go back to 2, or
        // solved() would be true from the first press of the next.
        setObjMap("pianoforte", 2);
        enter(kPiano);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            play(c.keys[i]);
            EXPECT_EQ(solved(), int(i + 1) >= c.solvedAt && c.solvedAt > 0) << "press " << i + 1;
            EXPECT_LE(code().size(), 5u);
        }
    }
}

TEST_F(Piano, TheSecondKeysXLeadsOnlyWhileItIsPressedFirst) {
    play(2);
    EXPECT_EQ(code(), "x3");
    // The x takes one of the five places: x3000 is full, and the next 0 pushes it out.
    for (const char* expected : {"x30", "x300", "x3000", "30000"}) {
        play(1);
        EXPECT_EQ(code(), expected);
    }

    enter(kPiano);
    EXPECT_EQ(keyAttr(2, "code").text(), "x");
    play(4);
    EXPECT_EQ(code(), "6") << "another key first: the x is gone from every key";
    play(2);
    EXPECT_EQ(code(), "63");
}

TEST_F(Piano, TheSolvingPressUsesUpTheClueAndLeadsBackToTheMusicRoom) {
    for (int k : {2, 4, 2, 6}) play(k);
    forgetSounds();
    // The press falls in the current frame, so the index taken next is the moment from which the
    // 300 and 500 ms are counted.
    ASSERT_TRUE(pressActor("ombraTastoPiano", 7));
    const std::int64_t press = frameIndex();
    EXPECT_TRUE(solved());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{kSlotSound, note(7)})) << "the bar, then the note";
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(selez(), "z");
    EXPECT_FALSE(keyAttr(7, "abi").boolean());
    EXPECT_TRUE(keyAttr(6, "abi").boolean());

    advanceMs(290);
    EXPECT_EQ(soundsPlayed().size(), 2u);
    advanceMs(10);
    EXPECT_EQ(soundsPlayed().back(), kSuccess) << "300 ms after the press";
    expectSwitchAfter(press, 500, kMusicRoom);
}

TEST_F(Piano, TheTuneSolvesWithoutTheClueHeld) {
    hold({"chiave"});
    enter(kPiano);
    for (int k : {2, 4, 2, 6, 7}) play(k);
    EXPECT_TRUE(solved());
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"}) << "nothing to drop";
    int slotSounds = 0;
    for (int s : soundsPlayed()) slotSounds += s == kSlotSound;
    EXPECT_EQ(slotSounds, 1) << "the bar is rebuilt all the same";
}

TEST_F(Piano, WithinTheHalfSecondTheSolvingKeyOnlySoundsAndTheOthersPlayOn) {
    for (int k : {2, 4, 2, 6, 7}) play(k);
    ASSERT_TRUE(solved());
    // 200 ms is past the 150 ms pressed look, so "Animation 1" below means that the second press
    // did not start it again. It is also short of the 300 ms success sound, which would otherwise
    // join the notes.
    advanceMs(200);
    forgetSounds();
    play(7);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{note(7)});
    EXPECT_EQ(code(), "36358");
    EXPECT_EQ(key(7)->animation(), "Animation 1");
    play(4);
    EXPECT_EQ(code(), "63586");
    EXPECT_EQ(key(4)->animation(), "Animation 0");
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{note(7), note(4)}));
}

TEST_F(Piano, UnderACloseUpOrASelectionTheKeysDoNothing) {
    for (const char* selez : {"POPUP", "chiaveSEL", "TEXT"}) {
        SCOPED_TRACE(selez);
        enter(kPiano);
        select(selez);
        for (int k : {2, 4, 2, 6, 7}) play(k);
        EXPECT_TRUE(soundsPlayed().empty()) << "not even a note";
        EXPECT_EQ(keyAttr(1, "code").text(), "");
        EXPECT_EQ(keyAttr(2, "code").text(), "x") << "as placed";
        EXPECT_FALSE(solved());
    }

    // The clue itself opened from the bar.
    enter(kPiano);
    clickOn(actor("invSlot", 1));
    ASSERT_EQ(selez(), "POPUP");
    forgetSounds();
    for (int k : {2, 4, 2, 6, 7}) play(k);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_FALSE(solved());
}

TEST_F(Piano, AKeyShowsItsPressedLookFor150MsAndKeepsItsNote) {
    ASSERT_TRUE(pressActor("ombraTastoPiano", 3));
    const std::int64_t press = frameIndex();
    EXPECT_EQ(key(3)->animation(), "Animation 0");
    // Stops on the last frame that begins before 150 ms, whatever the frame length, so one further
    // frame is the first on which the look may change back.
    while (plat::frameTimeMicros(frameIndex() + 1) < plat::frameTimeMicros(press) + 150000)
        advanceFrames(1);
    EXPECT_EQ(key(3)->animation(), "Animation 0");
    advanceFrames(1);
    EXPECT_EQ(key(3)->animation(), "Animation 1");

    std::set<double> drawn;
    // Six entries of eight keys give 48 draws. With even odds, the chance that one of the three
    // notes is missing is about 3 x (2/3)^48, near one in a hundred million.
    for (int entry = 0; entry < 6; ++entry) {
        enter(kPiano);
        for (int n = 1; n <= 8; ++n) {
            const double ran = keyAttr(n, "ran").number();
            EXPECT_TRUE(ran == 1 || ran == 2 || ran == 3) << ran;
            drawn.insert(ran);
        }
    }
    EXPECT_EQ(drawn.size(), 3u) << "every note occurs";

    for (int round = 0; round < 2; ++round)
        for (int n = 1; n <= 8; ++n) {
            forgetSounds();
            play(n);
            EXPECT_EQ(soundsPlayed(), std::vector<int>{note(n)}) << "key " << n;
        }
}

// A sibling episode's room with the same keys: four digits, the code "1342", no item used up,
// and a room this build does not have.
TEST_F(Piano, OutsideThePianoSceneTheKeysOpenTheSiblingsFourNoteLock) {
    const char* inputs[] = {"1", "3", "4", "2", "5", "6", "7", "8"};
    // The inputs are handed out in data order, which the test takes to be the order of key(n):
    // keys 1 to 4 now add 1, 3, 4, 2.
    addSceneCopy(kPiano, 1103, "pianoforteRoom", [&](nlohmann::json& data) {
        int n = 0;
        for (auto& a : data["actors"])
            if (a["type"] == 1022) a["behaviours"][0]["values"]["input"] = inputs[n++];
    });
    enter(1103);
    // Key 5 goes first to fill the window, so the press of key 4 must drop the 5 to turn 5134 into
    // 1342.
    for (int k : {5, 1, 2, 3}) play(k);
    EXPECT_EQ(code(), "5134") << "the window is four digits here";
    EXPECT_FALSE(objMap("piano2").looseEquals(1));
    forgetSounds();
    play(4);
    EXPECT_EQ(code(), "1342");
    EXPECT_TRUE(objMap("piano2").looseEquals(1));
    EXPECT_FALSE(keyAttr(4, "abi").boolean());
    EXPECT_TRUE(objMap("pianoforte").looseEquals(2)) << "the piano of this episode stays";
    EXPECT_EQ(held(), (std::vector<std::string>{"seqPiano", "chiave"})) << "no item used up";
    EXPECT_EQ(soundsPlayed(), std::vector<int>{note(4)}) << "no bar sound";
    advanceMs(300);
    EXPECT_EQ(soundsPlayed().back(), kSuccess);
    advanceMs(200);
    EXPECT_FALSE(requested()) << "scene 75 is not in this build";
    EXPECT_TRUE(traced("scene 75 is not in the scene table"));
    EXPECT_EQ(sceneName(), "pianoforteRoom");
}

}  // namespace
