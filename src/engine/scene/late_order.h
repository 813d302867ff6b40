#pragma once

/// The `ORDER` of the engine's own `OnLateFrame` work. The game's components, at 0, see its results and may override
/// them.
namespace engine::late_order {

inline constexpr int kAnimators = -500;
inline constexpr int kLegs = -400;
inline constexpr int kFollowConstraints = -300;
inline constexpr int kVirtualCameras = -200;
inline constexpr int kCameraDirector = -100;
inline constexpr int kLookAtConstraints = 900;  ///< They face the camera wherever it ended up.
inline constexpr int kKeptOnScreen = 950;       ///< Words over the world move inside the screen, as they face it.
inline constexpr int kEffects = 1000;           ///< They emit from where their objects ended up.

}  // namespace engine::late_order
