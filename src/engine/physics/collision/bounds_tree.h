#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collision/aabb.h"
#include "engine/physics/collision/bullet_math.h"

namespace engine::physics {

/// Finds items by their bounds. An item keeps its leaf, which is null while it is not in the tree.
template <class Item>
class BoundsTree {
 public:
  /// Adds or moves the item. Leaves are roomy, so most moves change nothing.
  void Place(btDbvtNode*& leaf, Item& item, const Aabb& bounds, float room) {
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (leaf) {
      tree_.update(leaf, volume, room);
    } else {
      leaf = tree_.insert(volume, &item);
    }
  }

  void Remove(btDbvtNode*& leaf) {
    if (leaf) tree_.remove(leaf);
    leaf = nullptr;
  }

  /// Calls `visit` for each item whose leaf `reaches` accepts, in no useful order.
  template <class Test, class Visitor>
  void Search(const Test& reaches, const Visitor& visit) const {
    if (tree_.m_root) Search(*tree_.m_root, reaches, visit);
  }

  template <class Visitor>
  void SearchBox(const Aabb& box, const Visitor& visit) const {
    Search([&](const Aabb& node) { return node.Overlaps(box); }, visit);
  }

  /// Does a little of the work of keeping searches short.
  void Tidy() { tree_.optimizeIncremental(1); }

 private:
  template <class Test, class Visitor>
  static void Search(const btDbvtNode& node, const Test& reaches, const Visitor& visit) {
    if (!reaches(Aabb{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Item*>(node.data));
    Search(*node.childs[0], reaches, visit);
    Search(*node.childs[1], reaches, visit);
  }

  btDbvt tree_;
};

}  // namespace engine::physics
