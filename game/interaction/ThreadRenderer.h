#pragma once
// A drawn thread: a line through a chain of points (scene objects), first to last, on the line
// renderer of the same object. It lives on the thread template that tethered objects copy; the
// tethered object moves the first point once (onto its fixed end) and the last point every frame
// (onto the object), and the line follows all the points every frame.
//
// A thread of two points may hang slack (`bend` above 0): it is drawn as a soft S between them,
// bowing sideways by `bend` times its length at most (and never more than a quarter unit), so a
// balloon's string does not look like a rod.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/LineRenderer.h"

namespace playhouse {

class ThreadRenderer : public engine::Component {
public:
    // ---- scene values ----
    // The thread's points, first to last.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfThreadPoints;
    // How slack a thread of two points hangs: its sideways bow as a part of its length (0: straight).
    float bend = 0;

    static void reflect(engine::ClassBuilder<ThreadRenderer>& c);

    void onStart() override;
    void frameStep() override;

    // The line renderer it draws on (taken on first use, so a copy made this frame can be
    // coloured before its start hook runs).
    engine::LineRenderer* lineRenderer();

private:
    void followPoints();
    bool isSlack() const;

    engine::Ref<engine::LineRenderer> myThreadRenderer;
    int length = 0;
};

}  // namespace playhouse
