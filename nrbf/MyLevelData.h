#pragma once

#include <bitset>
#include <cstddef>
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

// The record's members, in the order the file stores them; the names are the file's.
enum class MyLevelDataMember : std::uint8_t {
    arrayOfPositionsX,
    arrayOfPositionsY,
    arrayOfPositionsZ,
    arrayOfLocalScaleX,
    arrayOfBaseSortingOrder,
    arrayOfSortingLayerName,
    arrayOfIsAllowToDrag,
    arrayOfActiveStatus,
    arrayOfGeneratorObjectUsed,
    arrayOfSwitcherObjectsUsed,
    arrayOfStateChangerObjectsUsed,
    arrayOfStructure,
    CameraX,
};
inline constexpr std::size_t kMyLevelDataMemberCount = 13;
// Every member but the last, CameraX, is an array.
inline constexpr std::size_t kMyLevelDataArrayCount = 12;

inline constexpr const char* kMyLevelDataMemberNames[kMyLevelDataMemberCount] = {
    "arrayOfPositionsX",          "arrayOfPositionsY",          "arrayOfPositionsZ",
    "arrayOfLocalScaleX",         "arrayOfBaseSortingOrder",    "arrayOfSortingLayerName",
    "arrayOfIsAllowToDrag",       "arrayOfActiveStatus",        "arrayOfGeneratorObjectUsed",
    "arrayOfSwitcherObjectsUsed", "arrayOfStateChangerObjectsUsed", "arrayOfStructure",
    "CameraX",
};

constexpr const char* memberName(MyLevelDataMember member) {
    return kMyLevelDataMemberNames[static_cast<std::size_t>(member)];
}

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

    // A file may store an array member as null, which differs from an empty array and is written
    // back as null; a null array is empty here. A null array with entries is written as null.
    bool isNull(MyLevelDataMember member) const { return nullArrays_[static_cast<std::size_t>(member)]; }
    void setNull(MyLevelDataMember member, bool null) { nullArrays_[static_cast<std::size_t>(member)] = null; }
    bool hasNullArrays() const { return nullArrays_.any(); }

private:
    std::bitset<kMyLevelDataArrayCount> nullArrays_;
};

// Calls `visit(member, array)` for the twelve array members in file order; `record` may be const.
template <typename Record, typename Visit>
void forEachArray(Record& record, Visit&& visit) {
    using M = MyLevelDataMember;
    visit(M::arrayOfPositionsX, record.arrayOfPositionsX);
    visit(M::arrayOfPositionsY, record.arrayOfPositionsY);
    visit(M::arrayOfPositionsZ, record.arrayOfPositionsZ);
    visit(M::arrayOfLocalScaleX, record.arrayOfLocalScaleX);
    visit(M::arrayOfBaseSortingOrder, record.arrayOfBaseSortingOrder);
    visit(M::arrayOfSortingLayerName, record.arrayOfSortingLayerName);
    visit(M::arrayOfIsAllowToDrag, record.arrayOfIsAllowToDrag);
    visit(M::arrayOfActiveStatus, record.arrayOfActiveStatus);
    visit(M::arrayOfGeneratorObjectUsed, record.arrayOfGeneratorObjectUsed);
    visit(M::arrayOfSwitcherObjectsUsed, record.arrayOfSwitcherObjectsUsed);
    visit(M::arrayOfStateChangerObjectsUsed, record.arrayOfStateChangerObjectsUsed);
    visit(M::arrayOfStructure, record.arrayOfStructure);
}

// True when both records hold the same values and the same null arrays, comparing floats by their
// bits (so NaN equals the same NaN and -0.0 differs from 0.0).
bool sameBits(const MyLevelData& a, const MyLevelData& b);

}  // namespace nrbf
