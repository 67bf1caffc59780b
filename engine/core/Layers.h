#pragma once
// Names of physics layers and sorting layers.
//
// Physics layers are indices 0..31 with names; masks are bit sets of them. Sorting layers draw
// back to front in the order listed here; UI canvases draw above all of them.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A set of physics layers, one bit each. Converts to and from its bits.
struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;
    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
};
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kInteractableObject = 8;

    // Index of a physics layer by name, or -1.
    static int nameToLayer(const std::string& name);
    // Name of a layer index, or "" when unnamed.
    static std::string layerToName(int layer);
    // Gives a free index a name (content may add layers); returns the index or -1 when full.
    static int addLayer(const std::string& name);
    static LayerMask mask(const std::vector<std::string>& names);
    // Every layer except the ignore-raycast layer: what queries use by default.
    static constexpr LayerMask defaultRaycastMask() { return LayerMask(kAllLayers & ~(1u << kIgnoreRaycast)); }

    // Sorting layers, back to front.
    static const std::vector<std::string>& sortingLayers();
    // Draw rank of a sorting layer; unknown names rank like "Default".
    static int sortingLayerRank(const std::string& name);
    static bool isSortingLayer(const std::string& name);
};

}  // namespace engine
