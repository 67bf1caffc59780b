#pragma once
// The device's back key in a free-play place: it saves the place and loads the scene it leads
// to (the map screen the place belongs to), at once, without a sound or a curtain. Held or
// pressed again, it does nothing more. While the settings panel is open, or its home question
// shows, the key is left to them (the home question answers the back key only in scenes without
// a back key of their own). A target scene that does not exist is logged and the
// key keeps working, so a place can be built before the scene it leads to.

#include <string>

#include "engine/core/Reflection.h"

namespace playhouse {

class BackButtonScript : public engine::Component {
public:
    std::string goToSceneName;

    static void reflect(engine::ClassBuilder<BackButtonScript>& c);

    void frameStep() override;

private:
    bool stop = false;
};

}  // namespace playhouse
