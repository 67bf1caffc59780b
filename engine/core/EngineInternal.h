#pragma once
// Values shared by the engine's own source files; not for game code.

namespace engine::detail {

// Due times within this of the clock count as reached (sums of 1/60 s steps are not exact).
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine::detail
