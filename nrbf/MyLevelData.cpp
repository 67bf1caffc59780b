/*
 * Sizes the arrays of a level up front and compares two levels bit for bit. The comparison looks
 * at the null state of the arrays first, then at their contents and the camera value. Floats are
 * compared by bit pattern, so two levels match only if their floats would be stored identically.
 */
#include "nrbf/MyLevelData.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>

namespace nrbf {
namespace {

// A negative size stops at the assert; where NDEBUG removes it, the size becomes 0 instead of
// wrapping to a huge unsigned count.
std::size_t count(std::int32_t size) {
    assert(size >= 0);
    return static_cast<std::size_t>(std::max<std::int32_t>(size, 0));
}

// With ==, 0.0f would equal -0.0f and a NaN would differ from itself; here it is the reverse for
// identical NaN bits. Passing both end iterators makes vectors of different lengths unequal.
bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](float x, float y) {
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
    });
}

}  // namespace

// The first eight arrays share `size`, while allObjectSize, the second parameter, sizes only
// arrayOfStructure.
MyLevelData::MyLevelData(std::int32_t size, std::int32_t allObjectSize, std::int32_t generatorSize,
                         std::int32_t switcherSize, std::int32_t StateChangerSize)
    : arrayOfPositionsX(count(size)),
      arrayOfPositionsY(count(size)),
      arrayOfPositionsZ(count(size)),
      arrayOfLocalScaleX(count(size)),
      arrayOfBaseSortingOrder(count(size)),
      arrayOfSortingLayerName(count(size), std::string()),
      arrayOfIsAllowToDrag(count(size)),
      arrayOfActiveStatus(count(size)),
      arrayOfGeneratorObjectUsed(count(generatorSize)),
      arrayOfSwitcherObjectsUsed(count(switcherSize)),
      arrayOfStateChangerObjectsUsed(count(StateChangerSize)),
      arrayOfStructure(count(allObjectSize)) {}

bool sameBits(const MyLevelData& a, const MyLevelData& b) {
    // Compared separately because contents alone might not tell a null array from an empty one.
    // The cast needs the array members to be numbered from 0 without gaps.
    for (std::size_t i = 0; i < kMyLevelDataArrayCount; ++i) {
        if (a.isNull(static_cast<MyLevelDataMember>(i)) != b.isNull(static_cast<MyLevelDataMember>(i))) {
            return false;
        }
    }
    return sameBits(a.arrayOfPositionsX, b.arrayOfPositionsX) && sameBits(a.arrayOfPositionsY, b.arrayOfPositionsY) &&
           sameBits(a.arrayOfPositionsZ, b.arrayOfPositionsZ) && sameBits(a.arrayOfLocalScaleX, b.arrayOfLocalScaleX) &&
           a.arrayOfBaseSortingOrder == b.arrayOfBaseSortingOrder &&
           a.arrayOfSortingLayerName == b.arrayOfSortingLayerName &&
           a.arrayOfIsAllowToDrag == b.arrayOfIsAllowToDrag && a.arrayOfActiveStatus == b.arrayOfActiveStatus &&
           a.arrayOfGeneratorObjectUsed == b.arrayOfGeneratorObjectUsed &&
           a.arrayOfSwitcherObjectsUsed == b.arrayOfSwitcherObjectsUsed &&
           a.arrayOfStateChangerObjectsUsed == b.arrayOfStateChangerObjectsUsed &&
           a.arrayOfStructure == b.arrayOfStructure &&
           std::bit_cast<std::uint32_t>(a.CameraX) == std::bit_cast<std::uint32_t>(b.CameraX);
}

}  // namespace nrbf
