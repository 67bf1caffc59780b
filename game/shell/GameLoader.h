#pragma once
// The black wipe on a full-screen UI image: each scene opens with the picture unwiping itself
// in 2 seconds, and Effect(scene) wipes it back to black in 2 seconds before the transition of
// NextButtonEventClick::nextButtonClickEvent. The wipe's shape is drawn at random from five.

#include <array>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace playhouse {

class GameLoader : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;

    static void reflect(engine::ClassBuilder<GameLoader>& c);

    // The closing wipe; meant to be bound to a button's click.
    void Effect(std::string scene);

    bool isOpened() const { return opened; }

    void onCreated() override;
    void onEnabled() override;

private:
    engine::Image* image() const;
    void chooseFillMethod(engine::Image& image);

    bool opened = false;
    bool closing = false;  // a closing wipe has begun
    std::array<engine::FillMethod, 5> fillMethods{};
};

}  // namespace playhouse
