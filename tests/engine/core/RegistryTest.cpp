// The component registry: one class a name. Two classes of the same short name in different
// folders of the game (namespaces) are the way this goes wrong, so the test registers exactly
// that, each with its own one-line registration next to its class.

#include <algorithm>

#include "engine/core/Reflection.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace kitchen_side {
class Twin : public engine::Component {
public:
    int fromKitchen = 0;
    static void reflect(engine::ClassBuilder<Twin>& c) { c.field("fromKitchen", &Twin::fromKitchen); }
};
PLAYHOUSE_REGISTER_COMPONENT(Twin)
}  // namespace kitchen_side

namespace bedroom_side {
class Twin : public engine::Component {
public:
    int fromBedroom = 0;
    static void reflect(engine::ClassBuilder<Twin>& c) { c.field("fromBedroom", &Twin::fromBedroom); }
};
PLAYHOUSE_REGISTER_COMPONENT(Twin)
}  // namespace bedroom_side

class Single : public engine::Component {};
PLAYHOUSE_REGISTER_PLAIN_COMPONENT(Single)

namespace {

bool anyRefusalMentions(std::initializer_list<std::string> parts) {
    const auto& refusals = engine::Reflection::refusedRegistrations();
    return std::any_of(refusals.begin(), refusals.end(), [&](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != line.npos; });
    });
}

using Registry = EngineFixture;

TEST_F(Registry, SecondClassUnderATakenNameIsRefusedNamingBoth) {
    EXPECT_TRUE(anyRefusalMentions({"\"Twin\"", "playhouse::testing::kitchen_side::Twin keeps the name",
                                    "playhouse::testing::bedroom_side::Twin is refused"}))
        << ::testing::PrintToString(engine::Reflection::refusedRegistrations());

    // The first registration is whole: found by name and by type, and it makes its own class.
    const engine::ClassInfo* byName = engine::Reflection::find("Twin");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, engine::Reflection::find(typeid(kitchen_side::Twin)));
    EXPECT_EQ(byName->name, "Twin");
    EXPECT_NE(byName->findField("fromKitchen"), nullptr);
    EXPECT_EQ(byName->findField("fromBedroom"), nullptr);
    EXPECT_EQ(engine::Reflection::find(typeid(bedroom_side::Twin)), nullptr);

    ASSERT_TRUE(loadSceneText(R"({"scene": "Twins", "objects": [
      {"name": "T", "components": [{"class": "Twin", "fromKitchen": 3}]}]})"));
    auto* made = engine().find("T")->getComponent<engine::Component>();
    ASSERT_NE(dynamic_cast<kitchen_side::Twin*>(made), nullptr);
    EXPECT_EQ(static_cast<kitchen_side::Twin*>(made)->fromKitchen, 3);
}

TEST_F(Registry, OneClassUnderASecondNameIsRefused) {
    engine::Log::clearCaptured();
    EXPECT_FALSE(engine::registerComponent<Single>("SingleAgain", nullptr));
    EXPECT_TRUE(logContains("playhouse::testing::Single is registered twice, as \"Single\" and as \"SingleAgain\""));
    EXPECT_EQ(engine::Reflection::find("SingleAgain"), nullptr);
    ASSERT_NE(engine::Reflection::find(typeid(Single)), nullptr);
    EXPECT_EQ(engine::Reflection::find(typeid(Single))->name, "Single");
}

}  // namespace
}  // namespace playhouse::testing
