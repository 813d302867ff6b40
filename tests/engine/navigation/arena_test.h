/*
 * Gives navigation tests a shared floor and short helpers for furnishing and querying it. SetUp
 * must spawn the arena before the floor block, because Place hangs what it spawns under the arena.
 * Block builds on Place, and Path and Apart are what tests then measure with.
 */
#pragma once

#include <fmt/format.h>

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "support/engine_test.h"

namespace engine {

/// A floor 40 units square, with its top at height 0, under one surface.
class ArenaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    arena = Spawn("{name: Arena, components: [NavSurface: {}]}");
    Block({0, -0.5f, 0}, {40, 1, 40});
  }

  static std::string Text(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

  /// An object in the arena with these components.
  Ref<SceneObject> Place(Vec3 position, std::string_view components) {
    return Spawn(fmt::format("{{position: {}, components: [{}]}}", Text(position), components), arena);
  }

  Ref<SceneObject> Block(Vec3 position, Vec3 size, std::string_view more = "") {
    // With nothing more given the list ends in a comma, which YAML allows.
    return Place(position, fmt::format("BoxCollider: {}, {}", Text(size), more));
  }

  static NavPath Path(Vec3 from, Vec3 to, NavAreaMask areas = {}) {
    NavPath path;
    navigation::FindPath(from, to, path, areas);
    return path;
  }

  static float Apart(Vec3 a, Vec3 b) { return Length(WithY(a - b, 0.f)); }

  static constexpr Vec3 kSouth{0, 1, -12}, kNorth{0, 1, 12};
  Ref<SceneObject> arena;
};

}  // namespace engine
