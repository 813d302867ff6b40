#pragma once

#include <cstdint>

namespace engine {

/// A number within [-1, 1] that looks random and depends only on its arguments.
constexpr float Scatter(uint32_t index, uint32_t salt) {
  uint32_t bits = index * 0x9E3779B1u + (salt + 1) * 0x85EBCA77u;
  bits = (bits ^ bits >> 16) * 0x7FEB352Du;
  bits = (bits ^ bits >> 15) * 0x846CA68Bu;
  return static_cast<float>((bits ^ bits >> 16) & 0xFFFF) / 32767.5f - 1.f;
}

}  // namespace engine
