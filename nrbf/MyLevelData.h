#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nrbf {

// The parent link of one structured object of a scene: both are indexes into the scene's list of
// all structured objects; parentIndex is -1 when the object has no parent in that list.
struct serializationInfo {
    std::int32_t childIndex = 0;
    std::int32_t parentIndex = 0;

    bool operator==(const serializationInfo&) const = default;
};

// One scene's saved state. The arrays are positional: entry i belongs to the i-th object of the
// matching list of the scene's save service. Members are in the order, and under the names,
// that the state file stores them.
class MyLevelData {
public:
    MyLevelData() = default;
    // Every array at its length with zero, false or empty-string entries; CameraX 0. The sizes are
    // counts and must not be negative.
    MyLevelData(std::int32_t size, std::int32_t allObjectSize, std::int32_t generatorSize, std::int32_t switcherSize,
                std::int32_t StateChangerSize);

    std::vector<float> arrayOfPositionsX;
    std::vector<float> arrayOfPositionsY;
    std::vector<float> arrayOfPositionsZ;
    std::vector<float> arrayOfLocalScaleX;
    std::vector<std::int32_t> arrayOfBaseSortingOrder;
    std::vector<std::optional<std::string>> arrayOfSortingLayerName;  // UTF-8; nullopt = null
    std::vector<bool> arrayOfIsAllowToDrag;
    std::vector<bool> arrayOfActiveStatus;
    std::vector<std::int32_t> arrayOfGeneratorObjectUsed;
    std::vector<bool> arrayOfSwitcherObjectsUsed;
    std::vector<std::int32_t> arrayOfStateChangerObjectsUsed;
    std::vector<serializationInfo> arrayOfStructure;
    float CameraX = 0.0f;
};

// The thirteen member names, in the order the file stores them.
inline constexpr const char* kMyLevelDataMemberNames[13] = {
    "arrayOfPositionsX",          "arrayOfPositionsY",          "arrayOfPositionsZ",
    "arrayOfLocalScaleX",         "arrayOfBaseSortingOrder",    "arrayOfSortingLayerName",
    "arrayOfIsAllowToDrag",       "arrayOfActiveStatus",        "arrayOfGeneratorObjectUsed",
    "arrayOfSwitcherObjectsUsed", "arrayOfStateChangerObjectsUsed", "arrayOfStructure",
    "CameraX",
};

// True when both records hold the same values, comparing floats by their bits (so NaN equals
// the same NaN and -0.0 differs from 0.0).
bool sameBits(const MyLevelData& a, const MyLevelData& b);

}  // namespace nrbf
