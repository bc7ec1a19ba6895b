// Item captions: the item's name from the object-name file of the language in force, drawn at
// the top left at full opacity and fading by half a percent per drawn frame.
#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace {

class ItemCaption : public InventoryFixture {
  protected:
    void write(const std::string& txt) {
        scene()->setAttribute("invB", "TXT", txt);
        sendInvB("write");
    }
    // The caption of the last frame, if one was drawn.
    const plat::TextItem* caption() {
        last_ = sceneTexts();
        for (const auto& t : last_)
            if (t.x == 75 && t.y == 10) return &t;
        return nullptr;
    }
    int objectFileReads(const std::string& file) {
        int n = 0;
        for (const auto& p : platform().textsRead) n += p == "assets/data/" + file;
        return n;
    }
    std::vector<plat::TextItem> last_;
};

TEST_F(ItemCaption, ShowsAtFullOpacityThenFadesOverTwoHundredFrames) {
    enterRoom({});
    advanceFrames(3);
    EXPECT_EQ(caption(), nullptr) << "nothing before the first write";
    inventory()->push_back("chiaveNasc");  // as a pick-up gives it
    sendInvB("refresh");
    write("chiaveNasc");
    for (int pass = 0; pass < 200; ++pass) {
        advanceFrames(1);
        const plat::TextItem* t = caption();
        ASSERT_NE(t, nullptr) << "pass " << pass;
        EXPECT_EQ(t->text, "Key");
        EXPECT_EQ(t->font, 632);
        EXPECT_DOUBLE_EQ(t->opacity, (100 - 0.5 * pass) / 100) << "pass " << pass;
    }
    advanceFrames(1);
    EXPECT_EQ(caption(), nullptr) << "drawn 200 times, then no more";
    EXPECT_EQ(invB("op").number(), 0);
    advanceFrames(5);
    EXPECT_EQ(caption(), nullptr);
}

TEST_F(ItemCaption, ANewWriteReplacesAFadingCaption) {
    enterRoom({"chiaveNasc", "Q3"});
    write("chiaveNasc");
    advanceFrames(50);
    write("Q3");
    advanceFrames(1);
    const plat::TextItem* t = caption();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "Picture piece");
    EXPECT_EQ(t->opacity, 1);
    EXPECT_EQ(last_.size(), 1u) << "never more than one caption";
}

// The table of the episode in force; other episodes' keys and unknown keys show as they are.
TEST_F(ItemCaption, KeyToRowByEpisode) {
    setAssetText("assets/data/ENobjamorquel.txt", "t\ra1\ra2\ra3\ra4\ra5\ramorquel mandrake\ra7");
    setAssetText("assets/data/ENobjpellovin.txt", "p0\rp1\rp2\rp3\rpellovin key\rp5");
    struct Case {
        const char* episode;
        const char* key;
        const char* shown;
    };
    const Case cases[] = {
        {"tollard", "bigliettoPORTA", "Note"},
        {"tollard", "chiave", "Key"},
        {"tollard", "coltelloCucina", "Kitchen knife"},
        {"tollard", "scarared", "Red beetle"},
        {"tollard", "mandrake", "Mandrake"},
        {"tollard", "med2", "Ornament"},
        {"tollard", "medCAM2", "Half medallion"},
        {"tollard", "occhioAlce", "Glass eye"},
        {"tollard", "Q4", "Picture piece"},
        {"tollard", "soldatino2", "Toy soldier"},
        {"tollard", "piedePorco", "Crowbar"},
        {"tollard", "mazzoCarte", "Deck of cards"},
        {"tollard", "cervello", "cervello"},
        {"tollard", "chiavelab", "chiavelab"},
        {"amorquel", "mandrake", "amorquel mandrake"},
        {"pellovin", "chiave", "pellovin key"},
        {"pellovin", "Q1", "Q1"},
    };
    int id = kRoom;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.episode) + " " + c.key);
        engine().attributes().set("quenmar", c.episode);
        enterRoom({}, "room" + std::to_string(id), id);
        ++id;
        write(c.key);
        advanceFrames(1);
        const plat::TextItem* t = caption();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.shown);
    }
}

TEST_F(ItemCaption, FontByLanguage) {
    setAssetText("assets/data/KOobjtollard.txt", "t\rnote");
    struct Case {
        const char* language;
        int font;
    };
    int id = kRoom;
    for (const Case& c : {Case{"EN", 632}, Case{"RU", 632}, Case{"FR", 632}, Case{"KO", 631}}) {
        SCOPED_TRACE(c.language);
        engine().attributes().set("LENGUAGE", c.language);
        enterRoom({}, "room" + std::to_string(id), id);
        ++id;
        write("seqPiano");
        advanceFrames(1);
        const plat::TextItem* t = caption();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->font, c.font);
    }
}

// Read once per scene, at the first write; the second write of a frame wins.
TEST_F(ItemCaption, TwoWritesInOneFrameReadTheFileOnce) {
    enterRoom({});
    write("chiave");
    write("Q2");
    advanceFrames(1);
    const plat::TextItem* t = caption();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "Picture piece");
    EXPECT_EQ(objectFileReads("ENobjtollard.txt"), 1);
    write("med1");
    EXPECT_EQ(objectFileReads("ENobjtollard.txt"), 1);
    addScene(kRoom + 1, "room2", roomJson());
    goTo(kRoom + 1);
    write("med1");
    EXPECT_EQ(objectFileReads("ENobjtollard.txt"), 2) << "every scene starts with no rows";
}

TEST_F(ItemCaption, EmptyTextDrawsNothingForItsPassesThenWritesWork) {
    enterRoom({});
    write("");
    for (int i = 0; i < 200; ++i) {
        advanceFrames(1);
        ASSERT_EQ(caption(), nullptr);
    }
    EXPECT_EQ(invB("op").number(), 0) << "the passes are counted all the same";
    write("chiave");
    advanceFrames(1);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->text, "Key");
}

// DE, PT and KO have no files in this build: a mapped key names nothing.
TEST_F(ItemCaption, LanguageWithoutFileGivesAnEmptyCaption) {
    engine().attributes().set("LENGUAGE", "DE");
    enterRoom({});
    write("chiave");
    advanceFrames(1);
    EXPECT_EQ(caption(), nullptr);
    EXPECT_EQ(invB("TXT").text(), "");
    write("cervello");  // not in the table: shown as it is
    advanceFrames(1);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->text, "cervello");
}

// A row in the engine's code-point notation is drawn decoded, and kept decoded.
TEST_F(ItemCaption, RowInCodePointFormIsDecodedForDrawing) {
    setAssetText("assets/data/ENobjtollard.txt", "t\rNote\rCl~x00e9");
    enterRoom({});
    write("chiave");
    advanceFrames(1);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->text, "Cl\xC3\xA9");
    EXPECT_EQ(invB("TXT").text(), "Cl\xC3\xA9");
}

// A slot press names the item too; the caption of a scene does not follow into the next.
TEST_F(ItemCaption, SlotPressWritesAndCaptionEndsWithTheScene) {
    enterRoom({"Q3"});
    clickActor(kSlot);
    advanceFrames(1);
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->text, "Picture piece");
    addScene(kRoom + 1, "room2", roomJson());
    goTo(kRoom + 1);
    advanceFrames(1);
    EXPECT_EQ(caption(), nullptr);
}

}  // namespace
