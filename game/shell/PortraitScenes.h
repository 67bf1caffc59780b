#pragma once
// The four arcade mini-games that run in portrait, laid out for 1024 x 1368.

#include <string>

namespace playhouse {

inline bool isPortraitScene(const std::string& scene) {
    return scene == "Basket Ball" || scene == "Car Game" || scene == "FootBall" || scene == "Wack A Mole";
}

}  // namespace playhouse
