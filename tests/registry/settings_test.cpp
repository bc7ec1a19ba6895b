// Deployment settings: the INI file, the environment over it, and the defaults.
#include "registry/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>

#include "platform/headless/headless_platform.h"
#include "tests/support/game_fixture.h"

namespace {

using registry::Settings;

TEST(Settings, DefaultsLeaveThePortalUnconnectedAndLinkToAnExamplePage) {
    Settings s;
    EXPECT_EQ(s.portalAppId, "");
    EXPECT_EQ(s.portalKey, "");
    EXPECT_EQ(s.makerUrl, "https://example.com/maker");
}

// The text mixes the forms the parser accepts: a carriage return before the line end, spaces
// around names and values, quotes that are stripped, and both comment signs. A line without an
// equals sign is passed over.
TEST(Settings, ReadsSectionsAndKeepsOtherSettingsByName) {
    const char* ini =
        "# deployment\n"
        "[portal]\r\n"
        "  app_id =  4242  \n"
        "key=\"4242 abcdefghijklmnopqrstuvwxyz012345\"\n"
        "; a comment\n"
        "app_id_extra = x\n"
        "[links]\n"
        "main_site = https://example.org/\n"
        "loading_screen = https://example.com/studio\n"
        "no equals sign here\n"
        "[other]\n"
        "key = not the portal key\n";
    Settings s = registry::parseSettings(ini);
    EXPECT_EQ(s.portalAppId, "4242");
    EXPECT_EQ(s.portalKey, "4242 abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(s.makerUrl, "https://example.com/studio");
    const std::map<std::string, std::string> named = {{"links.main_site", "https://example.org/"},
                                                      {"other.key", "not the portal key"}};
    // Comparing the whole map checks absences as well: app_id_extra is dropped though no field
    // takes it, and links.loading_screen is missing because it went to makerUrl. The section is
    // part of the name, which keeps other.key apart from the portal's key.
    EXPECT_EQ(s.named, named);  // nothing of the portal section
}

TEST(Settings, KeepsTheDefaultsForWhatTheFileLeavesOut) {
    Settings s = registry::parseSettings("[portal]\nkey = k\n");
    EXPECT_EQ(s.portalAppId, "");
    EXPECT_EQ(s.portalKey, "k");
    EXPECT_EQ(s.makerUrl, "https://example.com/maker");
    // A name outside every section is no setting at all.
    Settings loose = registry::parseSettings("app_id = 1\n");
    EXPECT_EQ(loose.portalAppId, "");
    EXPECT_TRUE(loose.named.empty());
}

TEST(Settings, TheEnvironmentWinsWhenSetEvenEmpty) {
    Settings file = registry::parseSettings(
        "[portal]\napp_id = 1\nkey = k\n[links]\nloading_screen = https://a.example/\n");
    std::map<std::string, std::string> env = {{"SWINGMERE_PORTAL_ID", "99"},
                                              {"SWINGMERE_PORTAL_KEY", ""}};
    // A null result means the variable is unset, and the file's value then stands, as the maker
    // link does here; the id 1 gives way to 99. The pointer stays valid because env is captured by
    // reference and outlives the call.
    Settings s = registry::applyEnvironment(file, [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(s.portalAppId, "99");
    EXPECT_EQ(s.portalKey, "");
    EXPECT_EQ(s.makerUrl, "https://a.example/");
}

TEST(Settings, LoadsTheFileFromTheDataFolderThenTheEnvironment) {
    testing_support::TempDir assets, data;
    plat::RecordingPlatform platform(assets.path(), data.path());
    ::unsetenv("SWINGMERE_PORTAL_ID");
    ::unsetenv("SWINGMERE_PORTAL_KEY");
    ::unsetenv("SWINGMERE_MAKER_URL");
    EXPECT_EQ(registry::loadSettings(platform).portalAppId, "");  // no file: the defaults

    ASSERT_TRUE(
        platform.writeData(registry::kSettingsFile, "[portal]\napp_id = 7\nkey = 7 secret\n"));
    ::setenv("SWINGMERE_PORTAL_KEY", "7 other", 1);
    Settings s = registry::loadSettings(platform);
    ::unsetenv("SWINGMERE_PORTAL_KEY");
    EXPECT_EQ(s.portalAppId, "7");
    EXPECT_EQ(s.portalKey, "7 other");
    EXPECT_EQ(s.makerUrl, "https://example.com/maker");
}

}  // namespace
