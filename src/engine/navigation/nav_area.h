#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection/codec.h"

namespace engine {

/// A kind of ground: an index into the `NavAreaTable`. Content writes its name or number.
struct NavArea {
  static constexpr int kCount = 16;

  static constexpr NavArea Walkable() { return {0}; }
  /// Ground of this kind is left out of the mesh, and still stands in the way.
  static constexpr NavArea NotWalkable() { return {1}; }
  static std::optional<NavArea> Named(std::string_view name);

  bool operator==(const NavArea&) const = default;

  int index = 0;
};

/// A set of areas. Content writes a list of names.
struct NavAreaMask {
  static constexpr NavAreaMask All() { return {}; }
  static constexpr NavAreaMask Of(NavArea area) {
    return {static_cast<uint16_t>(area.index >= 0 && area.index < NavArea::kCount ? 1 << area.index : 0)};
  }
  /// Empty when there is no such area.
  static NavAreaMask Named(std::string_view name);

  constexpr bool Contains(NavArea area) const { return (bits & Of(area).bits) != 0; }
  constexpr NavAreaMask operator|(NavAreaMask other) const { return {static_cast<uint16_t>(bits | other.bits)}; }
  constexpr NavAreaMask operator~() const { return {static_cast<uint16_t>(~bits)}; }

  uint16_t bits = 0xFFFF;
};

ENGINE_DECLARE_CODEC(NavArea);
ENGINE_DECLARE_CODEC(NavAreaMask);

/// The project's areas, from content/data/navigation_areas.yaml.
class NavAreaTable : public Asset {
 public:
  struct Entry {
    std::string name;
    float cost = 1.f;  ///< Of one unit of length; at least 1.

    ENGINE_RECORD(Entry);
  };

  static const NavAreaTable& Current();
  float CostOf(NavArea area) const;

  std::vector<Entry> areas;

 private:
  ENGINE_TYPE(NavAreaTable, Asset);
  void AfterRead() override;
};

}  // namespace engine
