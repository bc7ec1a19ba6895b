// The autosave: 100 ms after every scene with the bar starts, the scene's name goes into the
// episode's resume attribute and the whole game is saved.
#include <gtest/gtest.h>

#include "inventory_fixture.h"

namespace {

class Autosave : public InventoryFixture {
  protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        addScene(93, "cucinaSCENE", roomJson());
        addScene(94, "piatti", roomJson());
        addScene(97, "TicTacToe", "{}");  // the mini-game has no bar and saves nothing
    }
};

TEST_F(Autosave, CloseUpSceneIsStoredOneHundredMillisecondsAfterItStarts) {
    goTo(94);
    runFor(90);  // the last frame before 100 ms (frames fall every 15.4 ms)
    EXPECT_EQ(platform().writes, 0);
    EXPECT_TRUE(attr("LOCtollard").isNull());
    runFor(10);
    EXPECT_EQ(platform().writes, 1);
    EXPECT_EQ(attr("LOCtollard").text(), "piatti");
    EXPECT_EQ(saved("LOCtollard").text(), "piatti");
}

TEST_F(Autosave, SceneLeftWithinOneHundredMillisecondsStoresNothing) {
    goTo(93);
    runFor(100);
    ASSERT_EQ(saved("LOCtollard").text(), "cucinaSCENE");
    goTo(94);
    runFor(50);
    goTo(93);  // back before the plates' save was due
    runFor(60);
    EXPECT_EQ(platform().writes, 1) << "the plates' save was dropped with the scene";
    EXPECT_EQ(saved("LOCtollard").text(), "cucinaSCENE");
    runFor(40);
    EXPECT_EQ(platform().writes, 2);
    EXPECT_EQ(saved("LOCtollard").text(), "cucinaSCENE");
}

// A scene runs on while it fades out: a switch asked for at 20 ms with a long fade-out still
// lets the scene save at 100 ms.
TEST_F(Autosave, SaveRunsDuringAFadeOut) {
    goTo(93);
    runFor(20);
    ASSERT_TRUE(engine().switcher().switchScene(97, 0.4, 0.4));
    runFor(80);
    EXPECT_EQ(saved("LOCtollard").text(), "cucinaSCENE");
    runFor(500);
    EXPECT_EQ(sceneId(), 97);
    EXPECT_EQ(platform().writes, 1) << "no save in a scene without the bar";
}

TEST_F(Autosave, ResumeAttributeByEpisode) {
    struct Case {
        const char* episode;
        const char* attribute;  // "" for none
    };
    const Case cases[] = {{"tollard", "LOCtollard"},
                          {"retornel", "LOCretornel"},
                          {"pellovin", "LOCpello"},
                          {"amorquel", "LOC"},
                          {"nessuno", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        for (const char* a : {"LOCtollard", "LOCretornel", "LOCpello", "LOC"})
            engine().attributes().set(a, "before");
        engine().attributes().set("quenmar", c.episode);
        int writes = platform().writes;
        goTo(94);
        runFor(100);
        EXPECT_EQ(platform().writes, writes + 1) << "saved in every case";
        for (const char* a : {"LOCtollard", "LOCretornel", "LOCpello", "LOC"}) {
            EXPECT_EQ(saved(a).text(), std::string(a) == c.attribute ? "piatti" : "before") << a;
        }
    }
}

// The whole state goes into the slot, as it stands at the save, and each entry saves again.
TEST_F(Autosave, SavesEverythingAtEveryEntry) {
    goTo(93);
    inventory()->push_back("chiave");
    engine().attributes().set("transiction", 0.4);
    runFor(100);
    ASSERT_TRUE(saved("inventariotollard").isList());
    EXPECT_EQ(saved("inventariotollard").list()->size(), 1u);
    EXPECT_EQ(saved("SELEZ").text(), "z");
    inventory()->push_back("Q1");
    goTo(93);
    runFor(100);
    EXPECT_EQ(platform().writes, 2);
    EXPECT_EQ(saved("inventariotollard").list()->size(), 2u);
}

}  // namespace
