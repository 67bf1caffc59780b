/*
 * Checks which links may be opened, first through the policy functions alone and then through
 * Platform::openUrl. The policy depends on the link and on the AppSettings, which name the store's
 * link prefix. openUrl also demands a live LinkPass, records each link it opens and logs each one
 * it refuses. The headless backend records links without needing a browser.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlPolicy.h"

using engine::AppSettings;
using engine::Log;
using engine::Platform;

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

const UrlCase kCases[] = {
    {"https://example.com/privacy-policy.html", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/", true},
    {"https://play.google.com/store/apps/details?id=com.playhouse.pretendplay", true},
    {"market://details?id=com.playhouse.pretendplay", true},
    {"https://example.com:8080?x=1#top", true},
    {"", false},
    {"example.com", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"intent://scan/#Intent;scheme=zxing;end", false},
    {"ftp://example.com/file", false},
    {"https:example.com", false},
    {"https:///no-host", false},
    {"https://?id=1", false},
    {"market:", false},
    {"MARKET://details?id=com.playhouse.pretendplay", true},
    {"market://details?id=", false},
    {"market://search?q=anything", false},
    {"market://launch?id=com.other", false},
    {"market:details?id=com.playhouse.pretendplay", false},
    {"https://exa mple.com", false},
    {"https://example.com/\n--help", false},
    {"-https://example.com", false},
    {"https\x7f://example.com", false},
};

TEST(UrlPolicy, OnlyWebLinksAndTheStoreApplicationsLinksAreAllowed) {
    AppSettings app;
    for (const UrlCase& c : kCases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::isUrlAllowed(c.url, app), c.allowed) << engine::urlRefusalReason(c.url, app);
    }
}

TEST(UrlPolicy, TheStoreSchemeIsTheOneTheAppSettingsName) {
    AppSettings app;
    // The new prefix replaces the default one rather than adding to it, so the market link allowed
    // in the table above is refused here.
    app.storeLinkPrefix = "appstore://item?id=";
    EXPECT_TRUE(engine::isUrlAllowed("appstore://item?id=com.playhouse.pretendplay", app));
    EXPECT_FALSE(engine::isUrlAllowed("market://details?id=com.playhouse.pretendplay", app));
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::resetForTests();
        // Started after the reset, so the line counts in the tests cover only what the test itself
        // does.
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        Platform::resetForTests();
    }
};

TEST_F(OpenUrlTest, HeadlessRecordsTheOpenedLinksInOrderAndLogsEachRefusal) {
    const AppSettings& app = Platform::appSettings();
    // Held for the whole test, so the file link is refused for its scheme and not for want of a
    // pass.
    Platform::LinkPass pass;
    EXPECT_TRUE(Platform::openUrl(app.webStoreLink()));
    EXPECT_FALSE(Platform::openUrl("file:///home/child/photo.png"));
    EXPECT_TRUE(Platform::openUrl(app.storeLink()));

    EXPECT_EQ(Platform::openedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.pretendplay",
                                        "market://details?id=com.playhouse.pretendplay"}));
    // Three calls leave one line: links that open log nothing.
    ASSERT_EQ(Log::captured().size(), 1u);
    EXPECT_NE(Log::captured()[0].find("file:///home/child/photo.png"), std::string::npos);
}

TEST_F(OpenUrlTest, ARefusedLinkWithControlCharactersIsLoggedOnOneLine) {
    Platform::LinkPass pass;
    EXPECT_FALSE(Platform::openUrl("https://example.com/\nforged line"));
    ASSERT_EQ(Log::captured().size(), 1u);
    // A line break copied as it is would let the link's text pass for a log entry of its own.
    EXPECT_EQ(Log::captured()[0].find('\n'), std::string::npos);
    EXPECT_TRUE(Platform::openedUrls().empty());
}

TEST_F(OpenUrlTest, WithoutAGrownUpsPassNoLinkOpensAndOnceThePassEndsNoneDoes) {
    const std::string link = Platform::appSettings().webStoreLink();
    // The same allowed link is tried before, during and after the pass, so the pass alone decides.
    // That gives one opened link and two logged refusals.
    EXPECT_FALSE(Platform::openUrl(link));
    {
        Platform::LinkPass pass;
        EXPECT_TRUE(Platform::openUrl(link));
    }
    EXPECT_FALSE(Platform::openUrl(link));
    EXPECT_EQ(Platform::openedUrls(), std::vector<std::string>{link});
    ASSERT_EQ(Log::captured().size(), 2u);
    EXPECT_NE(Log::captured()[0].find("no grown-up passed the gate"), std::string::npos);
}

}  // namespace
