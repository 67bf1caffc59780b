/*
 * Keeps the resets in a function-local static, so the list exists whenever another file's static
 * initialiser calls add().
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool StaticReset::add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void StaticReset::runAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
