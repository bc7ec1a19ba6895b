// Every clue as the generator draws it, read the way a player reads it and entered into its
// puzzle in the real game: the puzzle takes it. And the corridor tiles are twelve distinct
// pieces, so that only the order the puzzle checks assembles their picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "clue_pictures.h"
#include "puzzles/answers.h"
#include "puzzles/closeups_kit.h"

namespace {

namespace fs = std::filesystem;
using closeups_kit::PuzzleFixture;
using namespace assetgen;

const fs::path kScenes = fs::path(SWINGMERE_SOURCE_ROOT) / "assets" / "data" / "scenes";

// The clue's words, without the units and marks around the numbers.
std::vector<std::string> clueWords(const std::string& where) {
    // `where` is either an animation's name or a background's id written in decimal, so "926"
    // finds the clue painted on background 926. The first match is used.
    for (const ClueText& t : clueTexts()) {
        if (t.animation != where && std::to_string(t.background) != where) continue;
        std::vector<std::string> out;
        std::istringstream in(t.text);
        for (std::string w; in >> w;) {
            // Letters and digits are kept and all else is dropped, so "(45)" gives "45". A minus
            // sign would be lost too, and a word made of marks alone leaves nothing and is
            // skipped.
            std::string kept;
            for (char c : w)
                if (std::isalnum(static_cast<unsigned char>(c))) kept += c;
            if (!kept.empty()) out.push_back(kept);
        }
        return out;
    }
    // This records the failure without stopping the test, so a missing clue is reported even where
    // the caller's loop then has nothing to enter.
    ADD_FAILURE() << "no clue drawn on " << where;
    return {};
}

// Sorts from top to bottom, then from left to right. Heights are compared exactly, so actors count
// as one row only if they share the same y.
std::vector<eng::Actor*> byPlace(std::vector<eng::Actor*> actors) {
    std::sort(actors.begin(), actors.end(), [](eng::Actor* a, eng::Actor* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return actors;
}

// Each test enters a close-up by its scene number, takes the answer from the painted clue rather
// than from a constant, works the puzzle with clicks or drags and then checks its entry in
// `objMap`.
class ClueAnswers : public PuzzleFixture {
  protected:
    // Turns each dial, taken in reading order, from `from` degrees to the clue's angle for it,
    // 45 degrees a press.
    void turnTo(const std::string& type, const std::vector<std::string>& degrees, int from) {
        const auto dials = byPlace(actors(type));
        // A failed ASSERT returns from this helper alone; the calling test still goes on to its
        // own check.
        ASSERT_EQ(degrees.size(), dials.size());
        // The remainder keeps the sign of the difference, so 8 is added to count presses forward
        // only. From 135 to 90 degrees is -45, or -1 step, which becomes 7 presses; from 135 to
        // 180 is 1, and an equal angle needs none. Angles must be multiples of 45, as the division
        // drops the rest.
        for (std::size_t i = 0; i < dials.size(); ++i)
            for (int n = ((std::stoi(degrees[i]) - from) / 45 % 8 + 8) % 8; n > 0; --n)
                clickOn(dials[i]);
    }
};

TEST_F(ClueAnswers, TheKitchenNoteSetsTheDeskDialsInTheirRows) {
    enter(86);
    turnTo("rotelle", clueWords("fogliettoCucina"), 135);
    EXPECT_EQ(objMap("puzScrivania"), eng::Value(1));
}

TEST_F(ClueAnswers, TheKitchenWallSetsThePlatesFromTheLeft) {
    enter(94);
    turnTo("piatto", clueWords("926"), 0);
    advanceMs(450);
    EXPECT_EQ(objMap("portelloCucina"), eng::Value(1));
}

TEST_F(ClueAnswers, TheDoorNoteSetsTheCubesFromTheTop) {
    enter(89);
    const auto faces = clueWords("bigliettoPORTA");
    const auto cubes = byPlace(actors("cubecode"));
    ASSERT_EQ(faces.size(), cubes.size());
    // The limit of 12 presses ends the loop if a cube never shows the wanted face; the check of
    // the flag then fails instead of the test hanging.
    for (std::size_t i = 0; i < cubes.size(); ++i)
        for (int n = 0; n < 12 && cubes[i]->animation() != faces[i]; ++n) clickOn(cubes[i]);
    advanceMs(700);
    // The solved value differs between puzzles: 0 here, 1 for the plates and 3 for the letter
    // lock.
    EXPECT_EQ(objMap("cubecode"), eng::Value(0));
}

TEST_F(ClueAnswers, TheBoysNoteOrdersTheGodsCards) {
    enter(87);
    const auto row = clueWords("indizioDEI");
    ASSERT_EQ(row.size(), 6u);
    for (std::size_t place = 0; place < row.size(); ++place) {
        // The places are read again in each round because the previous exchange moved two cards.
        // With A B C on the table and C wanted first, clicking C and then A gives C B A; later
        // rounds leave that first place alone.
        const auto cards = byPlace(actors("carteDei"));
        eng::Actor* wanted = actorWith("carteDei", "switchBdei", "dado", eng::Value(row[place]));
        ASSERT_NE(wanted, nullptr);
        // A card already in place is passed over, as both clicks would land on the same card.
        if (wanted == cards[place]) continue;
        clickOn(wanted);
        clickOn(cards[place]);
    }
    EXPECT_EQ(objMap("sportDEI"), eng::Value(1));
}

TEST_F(ClueAnswers, TheTuneNotePlaysThePianoKeysCountedFromTheLeft) {
    enter(103);
    const auto keys = byPlace(actors("ombraTastoPiano"));
    // The note counts keys from 1 and the list from 0, so "1" is the leftmost key. at() throws for
    // a number outside the keyboard, which fails the test instead of reading past the list.
    for (const std::string& k : clueWords("seqPiano"))
        clickOn(keys.at(std::size_t(std::stoi(k) - 1)));
    EXPECT_EQ(objMap("pianoforte"), eng::Value(1));
}

TEST_F(ClueAnswers, TheCellarWallPressesTheMandrakesByTheirLabels) {
    // Set before entering, so that the room starts with this state.
    setObjMap("gancio", eng::Value(0));
    enter(98);
    const auto labels = clueWords("947");
    // Without this an empty clue would press nothing, and the flag alone would decide the test.
    ASSERT_FALSE(labels.empty());
    for (const std::string& label : labels) {
        eng::Actor* m = nullptr;
        for (eng::Actor* a : actors("mandragore"))
            if (a->animation() == label) m = a;
        ASSERT_NE(m, nullptr) << "no mandrake shows " << label;
        clickOn(m);
        advanceMs(150);
    }
    EXPECT_EQ(objMap("sportSpecchio"), eng::Value(0));
}

// Each wheel is turned until it draws the painting's letter in its place.
TEST_F(ClueAnswers, TheWordBehindThePaintingOpensTheLetterLock) {
    enter(104);
    const auto letters = clueWords("QuadroUfficio");
    // Stage points to click, one on each wheel from left to right. The letters are read from what
    // the scene script draws, so the order of its text items must match the order of these points.
    const double wheelAt[4][2] = {{298, 207}, {365, 209}, {430, 208}, {495, 209}};
    ASSERT_EQ(letters.size(), 4u);
    auto drawnLetter = [&](std::size_t i) {
        // A letter not drawn yet reads as empty, which keeps the loop clicking up to its limit
        // rather than reading past the list.
        const auto drawn = this->drawn<plat::TextItem>("SceneEvents_104");
        return i < drawn.size() ? drawn[i].text : std::string();
    };
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (int n = 0; n < 20 && drawnLetter(i) != letters[i]; ++n)
            click(wheelAt[i][0], wheelAt[i][1]);
    advanceMs(600);
    EXPECT_EQ(objMap("scivaniaG"), eng::Value(3));
}

// The map is read as a player reads it: at each dot's place, an arrow pointing up or down.
TEST_F(ClueAnswers, TheFullFramesMapOpensTheWardrobe) {
    // The map is painted from the same scene data the game loads, so each dot's number on the map
    // also names the actor to click.
    const WardrobeWall wall = readWardrobeWall(kScenes / "88.json");
    const DotMap map = paintDotMap(wall, 200, 200, Rect{7, 0, 193, 200});
    enter(88);
    for (const DotPlace& d : map.drawnAt) {
        // Dark pixels are counted in each half of the dot's box: with a top of 40 and a height of
        // 20, rows 40 to 49 are upper and 50 to 59 lower.
        int upper = 0, lower = 0;
        for (int y = int(d.box.y); y < int(d.box.y + d.box.h); ++y)
            for (int x = int(d.box.x); x < int(d.box.x + d.box.w); ++x)
                if (luminance(map.picture.at(x, y)) < 0.3)
                    (y < d.box.y + d.box.h / 2 ? upper : lower)++;
        // An arrow pointing up is wide at its foot; every dot starts down.
        const bool up = lower > upper;
        // One click turns a dot up. An equal count, such as a box with no dark pixels, reads as
        // down and is left alone.
        if (up) clickOn(actorWith("armadioDOT", "arDOTB", "num", eng::Value(d.num)));
    }
    EXPECT_EQ(objMap("armadioAP"), eng::Value(0));
}

TEST_F(ClueAnswers, TheMirrorShowsThePicturesTheTilesShowWithTheirSlidersRaised) {
    enter(99);
    for (const auto& p : puzzles::answers::kMirror) {
        // Sliders of pictures the mirror does not show stay where they are.
        if (!p.shown) continue;
        eng::Actor* s =
            actorWith("tastoSpecchio", "tastoSpecchioB", "type", eng::Value(std::string(p.name)));
        ASSERT_NE(s, nullptr);
        auto [x, y] = s->hitCenter();
        // Stage y grows downwards, so subtracting 150 drags the slider up.
        drag(x, y, x, y - 150);
    }
    advanceFrames(2);
    EXPECT_EQ(objMap("specchio"), eng::Value(1));
}

TEST(CorridorTiles, NoTwoPiecesLookAlike) {
    const Canvas whole = paintTilePicture();
    std::vector<Canvas> pieces;
    for (int k = 0; k < puzzles::answers::kTileCount; ++k) pieces.push_back(paintTile(whole, k));
    // Starting `b` after `a` compares each pair once: twelve pieces make 66 pairs.
    for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            int differ = 0;
            for (int y = 0; y < kTileSize; ++y)
                for (int x = 0; x < kTileSize; ++x) {
                    // A pixel differs when its three channel differences add up to more than 60,
                    // so 20 in each is still alike. More than a tenth of the tile must differ,
                    // which keeps faint shading from passing as a distinct piece.
                    const Rgba p = pieces[a].at(x, y), q = pieces[b].at(x, y);
                    if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                        ++differ;
                }
            EXPECT_GT(differ, kTileSize * kTileSize / 10)
                << "pieces " << a << " and " << b << " differ in " << differ << " pixels only";
        }
}

}  // namespace
