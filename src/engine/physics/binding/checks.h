#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine::physics {

/// Anything larger is a mistake, and would overflow the solver's products.
inline constexpr float kLargestValue = 1e12f;

inline bool IsUsable(float value) { return std::abs(value) <= kLargestValue; }
inline bool IsUsable(Vec3 v) { return IsUsable(v.x) && IsUsable(v.y) && IsUsable(v.z); }
inline bool IsUsable(Quat q) { return IsUsable(Dot(q, q)) && Dot(q, q) > 0.f; }
inline bool IsUsableSize(float value) { return value >= 0.f && IsUsable(value); }

/// Answers `usable`, with a warning that names `what` and its object when that is false.
bool Accept(bool usable, const Component& owner, std::string_view what);
/// For values from content: fails the load unless `usable`.
void Require(bool usable, std::string_view complaint);

}  // namespace engine::physics
