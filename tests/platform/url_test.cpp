/*
 * Pins with a table of literal addresses which ones count as safe to open, then checks that the
 * recording platform applies the same rule when asked to open one.
 */
#include "platform/url.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "support/game_fixture.h"

namespace {

TEST(SafeWebAddress, OnlyAbsoluteHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://example.com/a", true},
        {"http://example.com", true},
        {"https://example.com:8080/p?q=1#f", true},
        {"javascript:alert(1)", false},
        {"ftp://x", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b", false},
        {"https://a\tb", false},
        {"https://a\nb", false},
        {"a;b", false},
        {"HTTPS://example.com", false},
        {" https://example.com", false},
        {"", false},
    };
    // The table has the scheme matched in lower case only and a leading space refused, not
    // trimmed.
    for (const Case& c : cases) EXPECT_EQ(plat::isSafeWebAddress(c.url), c.safe) << c.url;
}

TEST(SafeWebAddress, RecordingPlatformOpensOnlySafeAddresses) {
    testing_support::TempDir dir;
    plat::RecordingPlatform p(".", dir.path());
    EXPECT_TRUE(p.openUrl("https://example.com/a"));
    EXPECT_FALSE(p.openUrl("javascript:alert(1)"));
    // The refused address is recorded too, told apart by its flag; the fatal assertion keeps the
    // indexing below in bounds.
    ASSERT_EQ(p.urls.size(), 2u);
    EXPECT_TRUE(p.urls[0].opened);
    EXPECT_FALSE(p.urls[1].opened);
}

}  // namespace
