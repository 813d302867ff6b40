#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collision/manifold.h"
#include "engine/scene/layers.h"

struct btDbvtNode;

namespace engine {
class Collider;
}

namespace engine::physics {

struct Body;

/// The simulation's side of a `Collider`.
struct Solid {
  Collider* owner = nullptr;
  int id = 0;  ///< Orders pairs, and with them the solver and the callbacks.

  std::unique_ptr<Shape> shape;  ///< Null while it has no size.
  Body* body = nullptr;
  Pose local;  ///< On the body, or in the world when there is none.
  Pose pose;

  int layer = 0;
  LayerMask excludedLayers;
  std::vector<int> ignored;  ///< Ids, sorted.
  bool trigger = false;
  float friction = 0.f;

  btDbvtNode* leaf = nullptr;
  bool scenery = false;  ///< Its leaf is among those of solids without a body.
  int treeLayer = 0;     ///< Its leaf is in the tree of this layer.
  Aabb bounds;
  Path path{};           ///< Of this step; between steps `path.to` is where the last one left it.
  bool hasPath = false;  ///< False until it has been through a step.
  int slot = 0;
  /// Where the pair search last put it in order, and in which of its searches: a guess for the next.
  uint32_t sweepRank = 0;
  uint32_t sweepSearch = 0;
  /// Rises whenever its pose, bounds, body or leaf may have changed; what was learnt of it at one count holds while
  /// the count stays.
  uint32_t placings = 0;
  /// The count at which its path was last planned as standing still: until the count rises, the plan stays as it is.
  uint32_t plannedStill = UINT32_MAX;
};

}  // namespace engine::physics
