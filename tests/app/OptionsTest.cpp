// The command line and the screen size it leads to.

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/ScreenLayout.h"

namespace playhouse::app {
namespace {

// Checks the two steps from a command line to a screen size. parseOptions fills an AppOptions and
// returns whether to run, an exit code and a message: bad usage gives code 2, while help and the
// version give code 0 without starting the game. The layout functions then turn a reference
// resolution, an orientation and, for screenSizeIn, the available area into whole pixels. Most of
// the cases stand in tables, so a new rule usually needs just another row.
TEST(Options, FlagsAreReadAndDefaultsApply) {
    AppOptions o;
    auto r = parseOptions({"--scene", "Kitchen Interior", "--headless", "--size", "1024x1368", "--frames", "90",
                           "--screenshot", "a.png", "--record", "r.txt", "--replay", "p.txt", "--dump", "d.json",
                           "--data-dir", "/tmp/d", "--seed", "42", "--verbose"},
                          "/default/content", o);
    ASSERT_TRUE(r.run) << r.message;
    EXPECT_EQ(o.scene, "Kitchen Interior");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 1368);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.record, "r.txt");
    EXPECT_EQ(o.replay, "p.txt");
    EXPECT_EQ(o.dump, "d.json");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    // No --content was given, so the default folder passed to parseOptions stays.
    EXPECT_EQ(o.contentDir, "/default/content");
    EXPECT_TRUE(o.verbose);

    // A fresh object, so that nothing set by the long command line above can pass for a default.
    AppOptions plain;
    ASSERT_TRUE(parseOptions({"--content", "elsewhere"}, "/default/content", plain).run);
    EXPECT_EQ(plain.contentDir, "elsewhere");
    EXPECT_FALSE(plain.headless);
    EXPECT_FALSE(plain.fixedSize());
    // Frames and seed are empty when not given, not zero, which keeps a missing --seed apart from
    // --seed 0.
    EXPECT_FALSE(plain.frames);
    EXPECT_FALSE(plain.seed);
}

TEST(Options, BadValuesAreUsageErrorsAndHelpIsNot) {
    struct Case {
        std::vector<std::string> args;
        // A piece the message must contain. The 8193 row is one pixel over the largest side, and
        // the rows with 0x10 and 0x100 make sure that no number is taken as hexadecimal.
        const char* mentions;
    } cases[] = {
        {{"--size", "1368"}, "--size"},       {{"--size", "0x100"}, "--size"}, {{"--size", "12x34x5"}, "--size"},
        {{"--size", "-5x10"}, "--size"},      {{"--frames", "-1"}, "--frames"}, {{"--frames", "many"}, "--frames"},
        {{"--scene"}, "--scene"},             {{"--loud"}, "--loud"},
        {{"--size", "8193x100"}, "too large"}, {{"--seed", "-3"}, "--seed"},   {{"--seed", "0x10"}, "--seed"},
        // In our words, never the parser's own ("At Most 1 required but received 2").
        {{"--frames", "-1"}, "--frames: expected a whole number of frames from 1, found \"-1\""},
        {{"--frames", "1", "--frames", "2"}, "--frames is given twice"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--headless=3"}, "--headless takes no value"},
        {{"kitchen"}, "unexpected argument \"kitchen\"; every option begins with --"},
        {{"--size", "a\nb\x01"}, "found \"a\\nb\\x01\""},  // shown escaped, on one line
    };
    for (const auto& c : cases) {
        AppOptions o;
        auto r = parseOptions(c.args, "content", o);
        EXPECT_FALSE(r.run) << c.args[0];
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.message.find(c.mentions), std::string::npos) << r.message;
        // Arguments are quoted back in the message, so a newline inside one has to be escaped or
        // it would break the single line.
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line: " << r.message;
    }
    AppOptions o;
    // The same result type serves help, where the message is the text to show and not an error.
    auto help = parseOptions({"--help"}, "content", o);
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--headless"), std::string::npos);
    auto version = parseOptions({"--headless", "--version"}, "content", o);
    EXPECT_FALSE(version.run) << "the version is shown, the game not started";
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.message.rfind("playhouse 1.", 0), 0u) << version.message;
}

TEST(ScreenLayout, ReferenceResolutionTurnsToTheOrientation) {
    using engine::ScreenOrientation;
    struct Case {
        float w, h;
        ScreenOrientation orientation;
        ScreenSize size;
    } cases[] = {
        {1368, 1024, ScreenOrientation::Landscape, {1368, 1024}}, {1368, 1024, ScreenOrientation::Portrait, {1024, 1368}},
        {1024, 1368, ScreenOrientation::Portrait, {1024, 1368}},  {1024, 1368, ScreenOrientation::Landscape, {1368, 1024}},
        {800, 800, ScreenOrientation::Portrait, {800, 800}},      {0, 0, ScreenOrientation::Landscape, {1368, 1024}},
    };
    // When the sides disagree with the orientation they are swapped: 1368x1024 in portrait becomes
    // 1024x1368. A square has nothing to swap, and a reference of 0x0 falls back to 1368x1024
    // before the orientation is applied.
    for (const auto& c : cases) EXPECT_EQ(screenSizeFor(c.w, c.h, c.orientation), c.size) << c.w << "x" << c.h;
}

TEST(ScreenLayout, AnAreaOfTheScenesOrientationIsTheScreenAndAnyOtherLetterboxesIt) {
    using engine::ScreenOrientation;
    constexpr auto landscape = ScreenOrientation::Landscape, portrait = ScreenOrientation::Portrait;
    struct Case {
        ScreenSize area;
        ScreenOrientation orientation;
        ScreenSize screen;
    } cases[] = {
        {{1600, 900}, landscape, {1600, 900}},   // wider: more of a wide place
        {{1368, 1024}, landscape, {1368, 1024}},
        {{1000, 1000}, landscape, {1000, 1000}}, // a square is either
        {{1000, 1000}, portrait, {1000, 1000}},
        {{800, 1000}, landscape, {800, 599}},    // a portrait window: the scene letterboxed, whole
        {{1080, 2340}, landscape, {1080, 808}},
        {{2340, 1080}, portrait, {808, 1080}},   // and the other way round
        {{900, 1600}, portrait, {900, 1600}},
        {{1, 8192}, landscape, {1, 1}},
    };
    // An area that already has the scene's orientation is used whole, even at other proportions.
    // Otherwise the reference shape is fitted into it and rounded: 800 wide gives 800 * 1024 /
    // 1368 = 598.8, so 599 high, and 1080 gives 808. The area 1 pixel wide would be 0.75 high and
    // still gets 1, so no side becomes zero.
    for (const auto& c : cases)
        EXPECT_EQ(screenSizeIn(c.area, 1368, 1024, c.orientation), c.screen) << c.area.width << "x" << c.area.height;
}

}  // namespace
}  // namespace playhouse::app
