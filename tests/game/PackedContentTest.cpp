// The game read from the packed archive of its content is the game read from the folder: the
// same places, drawn to the same pixel, with nothing missing on the way.

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

const std::filesystem::path kArchive = std::filesystem::path(PLAYHOUSE_BINARY_DIR) / "playhouse-content.zip";

class PackedContent : public EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The place a moment after the child arrives, as drawn from `content`, with the same random
    // source as every other run; the problems logged on the way come back in `problems`.
    std::vector<uint8_t> firstView(const std::filesystem::path& content, std::vector<std::string>& problems) {
        useContentDir(content);
        engine::Platform::resetForTests();
        engine::Log::clearCaptured();
        EXPECT_TRUE(loadScene(GetParam())) << content;
        step(70);
        engine::OffscreenTarget target(engine().screen().width, engine().screen().height);
        engine().system<engine::DrawingSystem>().setTarget(&target);
        engine().system<engine::DrawingSystem>().drawFrame();
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(target.readPixels(rgba));
        engine().system<engine::DrawingSystem>().setTarget(nullptr);
        problems = loggedProblems();
        return rgba;
    }
};

TEST_P(PackedContent, ThePlaceLooksTheSameFromTheArchiveAsFromTheFolder) {
    ASSERT_EQ(engine().content().kind(), engine::ContentFiles::Kind::Folder);
    std::vector<std::string> fromFolderProblems, fromArchiveProblems;
    const auto fromFolder = firstView(projectContentDir(), fromFolderProblems);
    const auto fromArchive = firstView(kArchive, fromArchiveProblems);
    ASSERT_EQ(engine().content().kind(), engine::ContentFiles::Kind::Archive);
    EXPECT_TRUE(fromArchiveProblems.empty()) << fromArchiveProblems.front();
    EXPECT_EQ(fromArchiveProblems, fromFolderProblems);
    ASSERT_FALSE(fromFolder.empty());
    EXPECT_TRUE(fromArchive == fromFolder) << GetParam() << " is drawn differently from the archive";
}

INSTANTIATE_TEST_SUITE_P(Places, PackedContent,
                         ::testing::Values("MainMenu", "Kitchen Interior", "Bedroom Interior", "Fishing"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find(' '));
                         });

}  // namespace
}  // namespace playhouse::testing
