/*
 * Polls the pieces each frame and latches one flag once a piece not at rest strays far enough; the
 * first frame with all at rest spends that flag on a single praise.
 */
#include "game/furniture/PiecesInPlacePraise.h"

#include "game/furniture/SpringBackDrag.h"
#include "game/shell/GeneralFunctions.h"

namespace playhouse {

void PiecesInPlacePraise::reflect(engine::ClassBuilder<PiecesInPlacePraise>& c) {
    c.field("pieces", &PiecesInPlacePraise::pieces);
}

void PiecesInPlacePraise::frameStep() {
    bool allInPlace = true;
    for (const auto& o : pieces) {
        const SpringBackDrag* piece = o ? o->getComponent<SpringBackDrag>() : nullptr;
        if (!piece || piece->isResting()) continue;  // a piece gone from the scene does not hold up the praise
        allInPlace = false;
        // The flag outlasts the trip home: a piece carried 0.6 away still counts when it is 0.1
        // away.
        if ((o->worldPosition() - piece->originalPosition).length() > kTakenOutDistance) pieceTakenOut = true;
    }
    if (!allInPlace || !pieceTakenOut) return;
    pieceTakenOut = false;
    if (auto* praise = sceneObject().getComponent<GeneralFunctions>()) praise->yahoo();
}

PLAYHOUSE_REGISTER_COMPONENT(PiecesInPlacePraise)

}  // namespace playhouse
