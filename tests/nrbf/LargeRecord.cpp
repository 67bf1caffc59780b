/*
 * Fills a record with values computed from the index alone, so equal arguments give equal records
 * and nothing has to be stored for comparison.
 */
#include "tests/nrbf/LargeRecord.h"

namespace nrbf_test {

nrbf::MyLevelData largeRecord(std::int32_t size, std::int32_t allObjectSize) {
    static const char* const layers[] = {"Default", "Character_Layer", "Drag", "Drag_Layer"};
    // Integer division: 10000 objects give 200 entries in each of these three arrays, and fewer
    // than 50 give none.
    const std::int32_t others = size / 50;
    nrbf::MyLevelData r(size, allObjectSize, others, others, others);
    for (std::int32_t i = 0; i < size; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.arrayOfPositionsX[k] = static_cast<float>(i) * 0.25f;
        r.arrayOfPositionsY[k] = static_cast<float>(-i) * 0.125f;
        r.arrayOfPositionsZ[k] = 0.0f;
        r.arrayOfLocalScaleX[k] = 1.0f + static_cast<float>(i % 5) * 0.25f;
        r.arrayOfBaseSortingOrder[k] = i % 300;
        r.arrayOfSortingLayerName[k] = layers[i % 4];
        r.arrayOfIsAllowToDrag[k] = i % 3 != 0;
        r.arrayOfActiveStatus[k] = i % 7 != 0;
    }
    for (std::int32_t j = 0; j < others; ++j) {
        const auto k = static_cast<std::size_t>(j);
        r.arrayOfGeneratorObjectUsed[k] = j % 4;
        r.arrayOfSwitcherObjectsUsed[k] = j % 2 == 0;
        r.arrayOfStateChangerObjectsUsed[k] = j % 3;
    }
    for (std::int32_t k = 0; k < allObjectSize; ++k) {
        // Multiples of three get parent -1 and the rest point to half their index, so k = 3 gives
        // {3, -1} and k = 4 gives {4, 2}.
        r.arrayOfStructure[static_cast<std::size_t>(k)] = {k, k % 3 == 0 ? -1 : k / 2};
    }
    r.CameraX = 3.5f;
    return r;
}

}  // namespace nrbf_test
