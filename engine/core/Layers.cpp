/*
 * Keeps the 32 physics layer names in one table shared by the whole process, with the fixed
 * sorting order beside it. Names are found by linear scan, so one added by addLayer is seen by
 * later nameToLayer, layerToName and mask calls.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
// Built on first use; an empty string marks an index without a name.
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[Layers::kDefault] = "Default";
        a[1] = "TransparentFX";
        a[Layers::kIgnoreRaycast] = "Ignore Raycast";
        a[4] = "Water";
        a[Layers::kUI] = "UI";
        a[Layers::kInteractableObject] = "InteractableObject";
        return a;
    }();
    return n;
}
}  // namespace

int Layers::nameToLayer(const std::string& name) {
    // Without this test an empty name would match the first unnamed index, 3.
    if (name.empty()) return -1;
    for (size_t i = 0; i < names().size(); ++i)
        if (names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::layerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return names()[static_cast<size_t>(layer)];
}

int Layers::addLayer(const std::string& name) {
    if (int existing = nameToLayer(name); existing >= 0) return existing;
    // Indices below 9 are never given out, even the unnamed 3, 6 and 7.
    for (size_t i = 9; i < names().size(); ++i)
        if (names()[i].empty()) {
            names()[i] = name;
            return static_cast<int>(i);
        }
    return -1;
}

// Unknown names add no bit: {"Default", "UI", "Nope"} gives 1 | 32 = 33.
LayerMask Layers::mask(const std::vector<std::string>& list) {
    uint32_t m = 0;
    for (const auto& n : list)
        if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

const std::vector<std::string>& Layers::sortingLayers() {
    static const std::vector<std::string> order = {"Default", "Character_Layer", "Drag", "Drag_Layer"};
    return order;
}

int Layers::sortingLayerRank(const std::string& name) {
    const auto& order = sortingLayers();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return static_cast<int>(i);
    // Rank 0 is also that of "Default"; isSortingLayer tells the two apart.
    return 0;
}

bool Layers::isSortingLayer(const std::string& name) {
    for (const auto& n : sortingLayers())
        if (n == name) return true;
    return false;
}

}  // namespace engine
