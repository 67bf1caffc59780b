#pragma once
// Praise for a thing built of springy pieces (the playground's plane): when a piece that was taken
// out of its place is back and every piece rests in its place again, it praises once through the
// GeneralFunctions on its own scene object (a cheer and a sparkle burst). A piece only tapped,
// not carried away, does not count as taken out; while another piece is still held or on its
// way home, nothing plays yet.

#include <vector>

#include "engine/core/Reflection.h"

namespace playhouse {

class PiecesInPlacePraise : public engine::Component {
public:
    // The scene objects of the pieces, each with an ItemDrag or ItemsDrag.
    std::vector<engine::Ref<engine::SceneObject>> pieces;

    // How far (world units) a held piece must be carried from its place to count as taken out.
    static constexpr float kTakenOutDistance = 0.5f;

    static void reflect(engine::ClassBuilder<PiecesInPlacePraise>& c);

    void frameStep() override;

private:
    bool pieceTakenOut = false;
};

}  // namespace playhouse
