// The select-and-swap close-ups on their own scene data at a new game: the gods' cards of the
// office (puzzleArDei) and the corridor tiles (puzzleCORR2). Selection, deselection and swaps,
// the referee's count by x or by slot, the success of each and its way back, the presses that
// do not count, and what the tiles do with a selection on entry.
#include <gtest/gtest.h>

#include <cmath>

#include "closeups_kit.h"

namespace {

using closeups_kit::PuzzleFixture;

// Scene ids: kCards and kTiles are the close-ups entered, kOffice and kCorridor the scenes
// expected 400 ms after each is solved.
constexpr int kCards = 87, kTiles = 96, kOffice = 85, kCorridor = 89;
// The alpha is 0.75 * 255 = 191.25, cut to 191.
const plat::Color kRedTint{255, 0, 0, 191};  // 0xFF0000 at 0.75

class SwapPuzzles : public PuzzleFixture {
  protected:
    // Finds a card by its dado, which stays with it through swaps, so the same call works wherever
    // the card lies.
    eng::Actor* card(const std::string& dado) {
        return actorWith("carteDei", "switchBdei", "dado", eng::Value(dado));
    }
    // Finds a tile by its current pos. A swap changes pos, so the same slot gives another tile
    // afterwards: keep the pointer if the tile itself matters.
    eng::Actor* tileAt(int slot) {
        return actorWith("tasselliCoridoio2", "switchBcorr", "pos", eng::Value(slot));
    }
    // The cards' ids from left to right.
    std::string row() {
        // The sort works on a local copy of the pointers. Only x is compared, so a card off the
        // row's y still counts.
        std::vector<eng::Actor*> all = actors("carteDei");
        std::sort(all.begin(), all.end(),
                  [](eng::Actor* a, eng::Actor* b) { return a->x() < b->x(); });
        std::string out;
        for (eng::Actor* a : all) out += a->getAttribute("switchBdei", "dado").text();
        return out;
    }
    // Needs a board with nothing selected. With a card already selected, the first click would
    // swap and the second would select.
    void swapCards(const std::string& a, const std::string& b) {
        clickOn(card(a));
        clickOn(card(b));
    }
    bool flag(eng::Actor* a, const char* behaviour, const char* name) {
        return attrOf(a, behaviour, name).boolean();
    }
};

TEST_F(SwapPuzzles, SelectingTintsThePieceAndArmsTheOthers) {
    enter(kCards);
    clickOn(card("3"));
    EXPECT_EQ(soundsPlayed(), std::vector<int>{380});
    EXPECT_EQ(card("3")->tint(), kRedTint);
    EXPECT_TRUE(flag(card("3"), "switchBdei", "sel"));
    EXPECT_FALSE(flag(card("3"), "switchBdei", "ready"));
    for (const char* other : {"1", "2", "4", "5", "6"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(flag(card(other), "switchBdei", "ready"));
        EXPECT_FALSE(flag(card(other), "switchBdei", "sel"));
        // While a selection lasts, the others' "me" points at the selected card; without one, it
        // points back at its own card, as checked below.
        EXPECT_TRUE(attrOf(card(other), "switchBdei", "me").actor() == card("3")->ref());
        // Only the alpha is read: at 0 the tint has no effect, whatever its colour.
        EXPECT_EQ(card(other)->tint().a, 0);
    }

    // The same card again drops the selection; nothing moved.
    clickOn(card("3"));
    EXPECT_EQ(row(), "123456");
    for (eng::Actor* c : actors("carteDei")) {
        EXPECT_EQ(c->tint().a, 0);
        EXPECT_FALSE(flag(c, "switchBdei", "sel"));
        EXPECT_FALSE(flag(c, "switchBdei", "ready"));
        EXPECT_TRUE(attrOf(c, "switchBdei", "me").actor() == c->ref());
    }
}

TEST_F(SwapPuzzles, ASwapPairsTheSelectedCardWithTheNextOneExactly) {
    enter(kCards);
    // Read before the swap, as both values change with it.
    const double x2 = card("2")->x(), x5 = card("5")->x();
    swapCards("2", "5");
    // Compared without tolerance: the swap hands over the x values themselves, with no drift.
    EXPECT_EQ(card("2")->x(), x5);
    EXPECT_EQ(card("5")->x(), x2);
    EXPECT_EQ(card("2")->y(), 89);
    // 123456 with 2 and 5 exchanged gives 153426.
    EXPECT_EQ(row(), "153426");
    for (eng::Actor* c : actors("carteDei")) {
        EXPECT_EQ(c->tint().a, 0);
        EXPECT_FALSE(flag(c, "switchBdei", "sel"));
        EXPECT_FALSE(flag(c, "switchBdei", "ready"));
    }
    // The next press selects again rather than swapping.
    clickOn(card("6"));
    EXPECT_TRUE(flag(card("6"), "switchBdei", "sel"));
    EXPECT_EQ(row(), "153426");
}

TEST_F(SwapPuzzles, TheCardsInOrderOpenTheHatchUseTheClueAndGoBack) {
    hold({"chiave", "indizioDEI"});
    enter(kCards);
    // The row goes 123456, 423156, 432156, 435126. The target is 435621, so only 1 and 6 are still
    // exchanged.
    swapCards("1", "4");
    swapCards("2", "3");
    swapCards("2", "5");
    // Only selects card 1, so that the solving swap below is a single press on card 6.
    clickOn(card("1"));
    EXPECT_EQ(attrOf(card("1"), "switchBdei", "code").number(), 4)
        << "4, 3, 5 and 2 in place; counted after a selection too";
    forgetSounds();
    clickOn(card("6"));
    // Taken here because the click on card 2 further down moves the frame index on, while the 400
    // ms run from the solving press.
    const std::int64_t solvedIn = frameIndex() - 1;
    EXPECT_EQ(row(), "435621");
    EXPECT_EQ(attrOf(card("1"), "switchBdei", "code").number(), 6);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 736, 184}));
    EXPECT_EQ(objMap("sportDEI").number(), 1);
    // The type is checked apart from the value because this key can hold text as well, as the "2"
    // in PressesThatDoNotCount shows.
    EXPECT_TRUE(objMap("sportDEI").isNumber());
    // Solving uses up indizioDEI and leaves the unrelated key in the inventory.
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    EXPECT_EQ(selez(), "z");
    EXPECT_FALSE(flag(card("1"), "switchBdei", "abi")) << "the referee locks";
    EXPECT_TRUE(flag(card("2"), "switchBdei", "abi")) << "the others stay enabled";

    // With the key at 1 the other cards, still enabled, do nothing.
    forgetSounds();
    clickOn(card("2"));
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(card("2")->tint().a, 0);
    expectSwitchAfter(solvedIn, 400, kOffice);
}

TEST_F(SwapPuzzles, CardsCountByXAloneAndTheClueNeedNotBeHeld) {
    hold({"chiave"});
    enter(kCards);
    // Put every card on its target x by hand, one of them off the row's y.
    const std::pair<const char*, double> targets[] = {{"1", 648}, {"2", 525}, {"3", 156},
                                                      {"4", 33},  {"5", 279}, {"6", 402}};
    // The targets run from 33 to 648 in steps of 123 and read 435621 from left to right. Setting x
    // directly makes no swap, so no check has run yet.
    for (const auto& [dado, x] : targets) card(dado)->setX(x);
    // The row lies at y 89, so a count that looked at y would miss this card.
    card("4")->setY(300);
    clickOn(card("5"));
    EXPECT_EQ(objMap("sportDEI").number(), 1) << "a selection's check solves";
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
}

TEST_F(SwapPuzzles, PressesThatDoNotCount) {
    // Each case spoils one condition for play: the value of sportDEI, the selection or the card's
    // own lock.
    struct Case {
        const char* what;
        eng::Value key;
        const char* selez;
        bool lockFirst;
    };
    for (const Case& c :
         {Case{"key 1", 1, "z", false}, Case{"key 0", 0, "z", false},
          Case{"item selected", 2, "chiaveSEL", false}, Case{"close-up open", 2, "POPUP", false},
          Case{"piece locked", 2, "z", true}}) {
        SCOPED_TRACE(c.what);
        setObjMap("sportDEI", c.key);
        enter(kCards);
        // Set after entering, because the bar clears the selection on entry.
        select(c.selez);
        // This is the attribute the referee clears on itself once the puzzle is solved.
        if (c.lockFirst) card("2")->setAttribute("switchBdei", "abi", false);
        clickOn(card("2"));
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_FALSE(flag(card("2"), "switchBdei", "sel"));
        EXPECT_EQ(card("2")->tint().a, 0);
        // A press that does not count must not arm the neighbours either, or the next click would
        // swap.
        EXPECT_FALSE(flag(card("1"), "switchBdei", "ready"));
    }
    setObjMap("sportDEI", "2");
    enter(kCards);
    clickOn(card("2"));
    EXPECT_TRUE(flag(card("2"), "switchBdei", "sel")) << "the text \"2\" is playable too";
}

TEST_F(SwapPuzzles, TilesSwapTheirSlotsWithTheirPlaces) {
    enter(kTiles);
    // Both pointers are fetched before any click: after the swap tileAt(0) would return the other
    // tile.
    eng::Actor* a = tileAt(0);
    eng::Actor* b = tileAt(7);
    const double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
    clickOn(a);
    for (eng::Actor* t : actors("tasselliCoridoio2"))
        EXPECT_EQ(attrOf(t, "switchBcorr", "otherPOS").number(), 0);
    clickOn(b);
    // Slot number and place must change together: the check counts slots, while the player sees
    // places.
    EXPECT_EQ(attrOf(a, "switchBcorr", "pos").number(), 7);
    EXPECT_EQ(attrOf(b, "switchBcorr", "pos").number(), 0);
    EXPECT_EQ(a->x(), bx);
    EXPECT_EQ(a->y(), by);
    EXPECT_EQ(b->x(), ax);
    EXPECT_EQ(b->y(), ay);
}

TEST_F(SwapPuzzles, TheTilesInTheirSlotsOpenTheCorridorHatch) {
    hold({"chiave"});
    enter(kTiles);
    // Slot s takes the picture "Animation (11 - s)"; the tile moved there takes the slot's place.
    std::int64_t solvedIn = -1;
    // Fills the slots in order. A finished slot is not disturbed, since each later piece comes
    // from a later slot, so at most 11 swaps are needed. The loop ends at the solving swap, which
    // keeps that press's sounds for the check below.
    for (int slot = 0; slot < 12 && solvedIn < 0; ++slot) {
        eng::Actor* here = tileAt(slot);
        eng::Actor* piece = actorWith("tasselliCoridoio2", "switchBcorr", "dado",
                                      eng::Value("Animation " + std::to_string(11 - slot)));
        ASSERT_TRUE(here && piece);
        // The right tile is already here, and pressing one tile twice makes no swap.
        if (here == piece) continue;
        // Saved before the clicks, because the swap moves this tile away.
        const double x = here->x(), y = here->y();
        clickOn(piece);
        // Drops the sound of the selecting press, so only the swapping press is left in the list.
        forgetSounds();
        clickOn(here);
        EXPECT_EQ(piece->x(), x) << "slot " << slot;
        EXPECT_EQ(piece->y(), y) << "slot " << slot;
        if (objMap("PUZcorr2SPORT").looseEquals(1)) solvedIn = frameIndex() - 1;
    }
    ASSERT_GE(solvedIn, 0) << "not solved";
    EXPECT_TRUE(objMap("PUZcorr2SPORT").isNumber());
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{380, 467})) << "no item is used";
    EXPECT_EQ(held(), std::vector<std::string>{"chiave"});
    // The tile with picture 0, which belongs in slot 11, is the one that locks.
    eng::Actor* referee =
        actorWith("tasselliCoridoio2", "switchBcorr", "dado", eng::Value("Animation 0"));
    EXPECT_FALSE(attrOf(referee, "switchBcorr", "abi").boolean());
    expectSwitchAfter(solvedIn, 400, kCorridor);
}

TEST_F(SwapPuzzles, TilesCountBySlotNumbersNeverByPlaces) {
    enter(kTiles);
    for (eng::Actor* t : actors("tasselliCoridoio2")) {
        const std::string dado = t->getAttribute("switchBcorr", "dado").text();
        // "Animation " has 10 characters, so substr(10) leaves the number: "Animation 3" gets slot
        // 8. The tiles stay where they lie on the screen.
        t->setAttribute("switchBcorr", "pos", 11 - std::stoi(dado.substr(10)));
    }
    clickOn(actor("tasselliCoridoio2", 5));  // a selection: the check runs, nothing moved
    EXPECT_EQ(objMap("PUZcorr2SPORT").number(), 1);
}

TEST_F(SwapPuzzles, EnteringTheTilesClearsTheSelection) {
    // Without the bar, which clears it too, the tiles alone set "z".
    addSceneCopy(kTiles, 2096, "tilesWithoutBar",
                 [](nlohmann::json& d) { d["behaviours"] = nlohmann::json::array(); });
    // Selected before entering, since what the entry does to it is the point here.
    select("chiaveSEL");
    enter(2096);
    EXPECT_EQ(selez(), "z");
    // The cards leave the selection as it was.
    addSceneCopy(kCards, 2087, "cardsWithoutBar",
                 [](nlohmann::json& d) { d["behaviours"] = nlohmann::json::array(); });
    select("chiaveSEL");
    enter(2087);
    EXPECT_EQ(selez(), "chiaveSEL");
}

TEST_F(SwapPuzzles, AVisitStartsFromTheSceneDataAgain) {
    enter(kCards);
    swapCards("1", "6");
    // Leaves with a selection pending, so both the moved cards and the armed state have to be gone
    // on return.
    clickOn(card("2"));
    enter(kOffice);
    enter(kCards);
    EXPECT_EQ(row(), "123456");
    for (eng::Actor* c : actors("carteDei")) {
        EXPECT_FALSE(flag(c, "switchBdei", "sel"));
        EXPECT_FALSE(flag(c, "switchBdei", "ready"));
        // A card's picture has the same name as its dado, so this shows that the looks are back as
        // well.
        EXPECT_EQ(c->animation(), c->getAttribute("switchBdei", "dado").text());
    }
}

}  // namespace
