#pragma once
// The limits of scene and template files (what each one means: SceneFile.h).

#include <cstddef>

namespace engine {

struct SceneLimits {
    static constexpr int kMaxNesting = 64;
    static constexpr int kMaxObjects = 10000;
    static constexpr int kMaxComponents = 64;
    static constexpr double kMaxNumber = 1e9;
    static constexpr size_t kMaxListLength = 10000;
    static constexpr float kMaxPosition = 1e5f;
    static constexpr float kMaxScale = 1e4f;
};

}  // namespace engine
