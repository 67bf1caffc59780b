/*
 * Exercises the static Platform state: the data directory and its settings, recorded requests, and
 * opening links through the real desktop opener. Two free functions that take their inputs as
 * arguments are checked here as well, one choosing the desktop folder and one reading a route
 * table. Platform outlives each test, so the fixtures reset it on both sides, and a reset brings
 * back the headless backend. The desktop tests switch the backend after that reset and put a
 * script named xdg-open first on the PATH. A link opens only while a LinkPass object is in scope,
 * so the tests that open one create the pass first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Platform.h"

using engine::Log;
using engine::NetworkReachability;
using engine::Platform;
using engine::PlatformBackend;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    // Platform's state is static, so it is reset before the test as well as after it: nothing set
    // earlier in the process leaks in, and nothing set here leaks out.
    void SetUp() override { Platform::resetForTests(); }
    void TearDown() override { Platform::resetForTests(); }
};

TEST_F(PlatformTest, HeadlessDataDirectoryIsAnEmptyFolderOfThisProcessUntilReset) {
    auto folder = Platform::dataDirectory();
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // No save() follows: setInt itself writes the file, which the next line finds on disk.
    Platform::settings().setInt("FirstTimeGamePlay", 1);
    EXPECT_TRUE(std::filesystem::exists(folder / engine::StoredSettings::kFileName));

    Platform::resetForTests();
    EXPECT_FALSE(Platform::settings().hasKey("FirstTimeGamePlay"));
    // The hasKey call above has already opened the settings of the new folder. It is still empty,
    // because reading writes nothing.
    EXPECT_TRUE(std::filesystem::is_empty(Platform::dataDirectory()));
}

TEST_F(PlatformTest, SettingsFollowAnOverriddenDataDirectoryAndSurviveReopening) {
    TempFolder chosen;
    // The "data" folder does not exist yet; the first setInt creates it.
    Platform::setDataDirectory(chosen.path() / "data");
    Platform::settings().setInt("ConsentSet", 1);
    EXPECT_TRUE(std::filesystem::exists(chosen.path() / "data" / engine::StoredSettings::kFileName));

    Platform::setDataDirectory({});  // back to the headless folder: no settings there
    EXPECT_FALSE(Platform::settings().hasKey("ConsentSet"));
    Platform::setDataDirectory(chosen.path() / "data");  // a restart over the same folder
    EXPECT_EQ(Platform::settings().getInt("ConsentSet"), 1);
}

TEST_F(PlatformTest, RequestsAreRecordedAndAResetForgetsThem) {
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::NotReachable);
    Platform::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Platform::vibrate();
    Platform::vibrate();
    Platform::quit();
    {
        // The pass lasts until the end of this block. Without it openUrl would refuse the link and
        // openedUrls() below would be empty.
        Platform::LinkPass pass;
        Platform::openUrl("https://example.com");
    }
    engine::AppSettings app;
    // Only the package name changes, and storeLink() appends it to the default store prefix,
    // giving the market link expected below.
    app.packageName = "org.example.other";
    Platform::setAppSettings(app);

    EXPECT_EQ(Platform::vibrationCount(), 2);
    EXPECT_TRUE(Platform::quitRequested());
    EXPECT_EQ(Platform::openedUrls().size(), 1u);
    EXPECT_EQ(Platform::appSettings().storeLink(), "market://details?id=org.example.other");

    Platform::resetForTests();
    EXPECT_EQ(Platform::backend(), PlatformBackend::Headless);
    EXPECT_EQ(Platform::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::vibrationCount(), 0);
    EXPECT_FALSE(Platform::quitRequested());
    EXPECT_TRUE(Platform::openedUrls().empty());
    // Compared with a freshly built AppSettings, so the test keeps holding if the default package
    // name changes.
    EXPECT_EQ(Platform::appSettings().packageName, engine::AppSettings{}.packageName);
}

// A stand-in for xdg-open on the PATH that writes down the arguments it was given.
class DesktopOpenerTest : public PlatformTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because its reset selects the headless backend; run after
        // useBackend below, it would undo the switch to Desktop.
        PlatformTest::SetUp();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, which a std::string must not be built from. The
        // value is copied because setenv below may invalidate the pointer.
        savedPath_ = path ? path : "";
        auto script = bin_.path() / "xdg-open";
        // The script prints the argument count and then each argument on its own line. It writes
        // to args.tmp and renames that to args at the end, so a reader that sees args finds it
        // complete.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (bin_.path() / "args.tmp").string()
                              << "\"\nmv \"" << (bin_.path() / "args.tmp").string() << "\" \"" << argsFile().string()
                              << "\"\n";
        // A file made by ofstream has no execute permission, and without it the script could not
        // be started as xdg-open.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        ::setenv("PATH", (bin_.path().string() + ":" + savedPath_).c_str(), 1);
        Platform::useBackend(PlatformBackend::Desktop);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath_.c_str(), 1);
        PlatformTest::TearDown();
    }
    std::filesystem::path argsFile() const { return bin_.path() / "args"; }
    // The lines the opener wrote (argument count, then each argument), waiting for it to run.
    std::vector<std::string> openerArguments() {
        // The opener runs as a separate process, so its output may come later than openUrl
        // returns. The wait is at most 500 × 10 ms = 5 s; after that the stream fails to open and
        // an empty list comes back, which fails the caller's comparison instead of hanging the
        // test.
        for (int i = 0; i < 500 && !std::filesystem::exists(argsFile()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(argsFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Removed so that another call waits for the next run rather than reading this one's
        // output again.
        std::filesystem::remove(argsFile());
        return lines;
    }

    // Destroyed with the fixture, after TearDown has taken its path off the PATH again.
    TempFolder bin_;
    std::string savedPath_;
};

TEST_F(DesktopOpenerTest, TheLinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    // A shell would split this at ; & and |, and expand ${IFS} and $(id). The expected count of 1
    // and the unchanged text show that none of this happened.
    const std::string link = "https://example.com/?a=1;touch${IFS}x&b=$(id)|'\"";
    Platform::LinkPass pass;
    ASSERT_TRUE(Platform::openUrl(link));
    EXPECT_EQ(openerArguments(), (std::vector<std::string>{"1", link}));
}

TEST_F(DesktopOpenerTest, AStoreApplicationLinkOpensTheStoresWebPage) {
    Platform::LinkPass pass;
    ASSERT_TRUE(Platform::openUrl(Platform::appSettings().storeLink()));
    EXPECT_EQ(openerArguments(), (std::vector<std::string>{"1", Platform::appSettings().webStoreLink()}));
    // The record keeps the link that was asked for, although the opener was handed the web link in
    // its place.
    EXPECT_EQ(Platform::openedUrls(), std::vector<std::string>{Platform::appSettings().storeLink()});
}

// The PATH is cut down to the script's folder and the script is then deleted, so an xdg-open
// installed on the machine cannot be found either.
TEST_F(DesktopOpenerTest, AMissingOpenerIsLoggedAndReportedAsNotOpened) {
    ::setenv("PATH", bin_.path().string().c_str(), 1);
    std::filesystem::remove(bin_.path() / "xdg-open");
    Log::startCapture();
    Platform::LinkPass pass;
    EXPECT_FALSE(Platform::openUrl("https://example.com"));
    EXPECT_TRUE(Log::capturedContains("xdg-open"));
    Log::stopCapture();
}

TEST(DataDirectory, DesktopFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins. A relative, empty or unset one falls back to .local/share
    // under the home folder, and with no home either the result is the bare relative name.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/playhouse"},
        {"relative/ignored", "/home/me", "/home/me/.local/share/playhouse"},
        {"", "/home/me", "/home/me/.local/share/playhouse"},
        {nullptr, "/home/me", "/home/me/.local/share/playhouse"},
        {nullptr, nullptr, "playhouse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(engine::desktopDataDirectory(c.xdgDataHome, c.home, "playhouse"), std::filesystem::path(c.expected));
    }
}

TEST(DesktopReachability, ADefaultRouteThatIsUpMeansTheLocalNetwork) {
    const char* header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // The rows follow Linux's /proc/net/route. A default route has destination 00000000, and the
    // lowest bit of Flags says that it is up: 0003 has that bit and 0002 lacks it. The local-only
    // row is up but has a destination of its own, so it does not count.
    std::string online = std::string(header) +
                         "eth0\t0011A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                         "eth0\t00000000\t0111A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    std::string downDefault = std::string(header) + "eth0\t00000000\t0111A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    std::string localOnly = std::string(header) + "eth0\t0011A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    EXPECT_EQ(engine::reachabilityFromRouteTable(online), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::reachabilityFromRouteTable(downDefault), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::reachabilityFromRouteTable(localOnly), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::reachabilityFromRouteTable(header), NetworkReachability::NotReachable);
}

}  // namespace
