// The content checker on furniture that would not work or not be heard: each fault is one line
// naming the scene file, the object and the field.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the checker program on a content folder and returns everything it printed, with errors and
// normal output merged by 2>&1. If the pipe cannot be opened the result is empty and exitCode
// keeps the caller's value.
std::string runChecker(const fs::path& content, int& exitCode) {
    // SDL's dummy drivers let the program run on a machine without a screen or sound device. The
    // quotes keep paths with spaces in one piece, since popen hands the command to a shell.
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") + PLAYHOUSE_CONTENT_CHECK + "\" \"" +
                          content.string() + "\" 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    // fgets reads at most 511 characters at a time; a longer line arrives in several pieces that
    // join up again in `out`.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    // pclose waits for the program to end and returns a wait status, not the exit code itself;
    // WEXITSTATUS takes the code out of it.
    exitCode = WEXITSTATUS(pclose(pipe));
    return out;
}

TEST(FurnitureChecks, NameEveryFaultOfLockersSwitchersChangersAndGenerators) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path content = fs::temp_directory_path() / ("playhouse-furniture-check-" + std::to_string(::getpid()));
    fs::create_directories(content / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file.
    std::ofstream(content / "scenes/Room.json") << R"({"scene": "Room", "objects": [
      {"name": "Shelf", "components": [{"class": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Door", "components": [{"class": "LockerObject", "arrayOfAreaUnderConsidration": ["Shelf"]}]},
      {"name": "Drawer", "components": [{"class": "LockerObject", "isAngleBased": false, "CloseStateImage": "Shelf"}]},
      {"name": "Flame", "components": [{"class": "BoxCollider2D"},
                                       {"class": "SwitcherObject", "isParticleSystemBased": true, "isParticleLoopBased": false}]},
      {"name": "Curtains", "components": [{"class": "BoxCollider2D"}, {"class": "StateChangerObject", "isSpriteBased": true}]},
      {"name": "Crate", "components": [{"class": "ObjectGenerator", "arrayOfObjectsHolding": ["Shelf"]}]},
      {"name": "Good Lamp", "components": [{"class": "BoxCollider2D"},
                                           {"class": "SwitcherObject", "arrayOfToTurnOn": ["Shelf"], "tappingSound": null}]}]})";
    int code = 0;
    std::string out = runChecker(content, code);
    // The output is already in memory, so the folder can go before the expectations and is removed
    // whether or not they hold.
    fs::remove_all(content);

    // Content with faults must also show in the exit code, so a script can notice it without
    // reading the text.
    EXPECT_EQ(code, 1);
    // These are fragments searched for in the whole output, in no fixed order. Rewording a message
    // or renaming a field in the checker means changing its entry here.
    const char* expected[] = {
        "scenes/Room.json: Door: LockerObject.arrayOfAreaUnderConsidration: Shelf is not a placement area",
        "Door: LockerObject.openingSound: missing",
        "Door: LockerObject.isAngleBased: a swinging locker needs a BoxCollider2D",
        "Door: LockerObject.rotationAngleY: equals the closed angle",
        "Drawer: LockerObject.arrayOfAreaUnderConsidration: guards no area",
        "Drawer: LockerObject.OpenStateImage: missing",
        "Drawer: LockerObject.CloseStateImage: has no SpriteRenderer",
        "Flame: SwitcherObject.arrayOfParticleSystems: switches no particle system",
        "Flame: SwitcherObject.tappingSound: missing",
        "Curtains: StateChangerObject.arrayOfSpritesToChangeWith: is empty",
        "Curtains: StateChangerObject.isSpriteBased: no SpriteRenderer",
        "Crate: ObjectGenerator.collider: needs a 2D collider",
        "Crate: ObjectGenerator.arrayOfObjectsHolding: Shelf has no Interactable",
        "Crate: ObjectGenerator.instantiationPoint: missing",
        "Good Lamp: SwitcherObject.tappingSound: missing",
    };
    for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // Good Lamp is faulted for its null sound, but its list names an existing object, so that
    // field must draw no complaint.
    EXPECT_EQ(out.find("Good Lamp: SwitcherObject.arrayOfToTurnOn"), std::string::npos) << out;
}

}  // namespace
