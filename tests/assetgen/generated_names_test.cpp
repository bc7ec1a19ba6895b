// The names the generator owns in its output folders: a stale one of them is deleted when it is
// no longer made, so a name it does not own must never match (a file a player put there stays).
#include <gtest/gtest.h>

#include "generation_plan.h"

namespace {

TEST(GeneratedNames, TheGeneratorOwnsOnlyItsOwnPatterns) {
    const struct {
        const char* folder;
        const char* name;
        bool owned;
    } cases[] = {
        {"graphics/1x", "sprite-22-14.png", true},
        {"graphics/1x", "background-884-0.png", true},
        {"graphics/1x", "tileset-3.png", true},
        {"graphics/1x", "font-612.png", true},
        {"graphics/1x", "font-612.fnt", true},
        {"graphics/1x", "sprite-22.png", false},
        {"graphics/1x", "sprite--1.png", false},
        {"graphics/1x", "sprite-22-1.png.bak", false},
        {"graphics/1x", "background-884-1.png", false},
        {"graphics/1x", "tileset-.png", false},
        {"graphics/1x", "font-612.mp3", false},
        {"graphics/1x", "notes.png", false},
        {"sfx", "sound-380.mp3", true},
        {"music", "sound-1021.mp3", true},
        {"sfx", "sound-380.png", false},
        {"sfx", "sound-a.mp3", false},
        {"host", "alert_font.fnt", true},
        {"host", "splash2.png", true},
        {"host", ".png", false},
        {"host", "two words.png", false},
        {"host", "alert.mp3", false},
        {"data", "sprite-22-14.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assetgen::isGeneratedName(std::string("assets/") + c.folder + "/", c.name),
                  c.owned)
            << c.folder << " " << c.name;
}

}  // namespace
