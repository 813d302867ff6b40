#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/reflection/codec.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// The number of a layer named in content/project.yaml, or -1.
int LayerOf(std::string_view name);
/// Empty for a layer without a name.
const std::string& LayerName(int layer);
/// A layer given by name or number.
int ReadLayer(const DataNode& node);

/// A set of layers. Content writes a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator^(LayerMask other) const { return {bits ^ other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
  constexpr LayerMask& operator&=(LayerMask other) { return *this = *this & other; }
  constexpr bool operator==(const LayerMask&) const = default;
};

ENGINE_DECLARE_CODEC(LayerMask);

}  // namespace engine
