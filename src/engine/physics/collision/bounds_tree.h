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

  /// Calls `visit` once for each two items whose leaves come within `margin` of each other, in no useful order. One
  /// walk of the tree against itself, which is far cheaper than a search for each item.
  template <class Visitor>
  void SearchPairs(float margin, const Visitor& visit) const {
    if (tree_.m_root) SearchWithin(*tree_.m_root, margin, visit);
  }

  /// Calls `visit(mine, theirs)` once for each item here and item of `other` whose leaves come within `margin`.
  template <class Visitor>
  void SearchPairsWith(const BoundsTree& other, float margin, const Visitor& visit) const {
    if (tree_.m_root && other.tree_.m_root) SearchBetween(*tree_.m_root, *other.tree_.m_root, margin, visit);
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

  template <class Visitor>
  static void SearchWithin(const btDbvtNode& node, float margin, const Visitor& visit) {
    if (node.isleaf()) return;
    SearchWithin(*node.childs[0], margin, visit);
    SearchWithin(*node.childs[1], margin, visit);
    SearchBetween(*node.childs[0], *node.childs[1], margin, visit);
  }

  template <class Visitor>
  static void SearchBetween(const btDbvtNode& a, const btDbvtNode& b, float margin, const Visitor& visit) {
    const btVector3 reach(margin, margin, margin);
    const btDbvtVolume& one = a.volume;
    const btDbvtVolume& other = b.volume;
    if (!Intersect(btDbvtVolume::FromMM(one.Mins() - reach, one.Maxs() + reach), other)) return;
    if (a.isleaf() && b.isleaf()) return visit(*static_cast<Item*>(a.data), *static_cast<Item*>(b.data));
    // Open the larger of the two, or the one that can be opened.
    const bool openA = b.isleaf() || (a.isinternal() && one.Lengths().length2() >= other.Lengths().length2());
    if (openA) {
      SearchBetween(*a.childs[0], b, margin, visit);
      SearchBetween(*a.childs[1], b, margin, visit);
    } else {
      SearchBetween(a, *b.childs[0], margin, visit);
      SearchBetween(a, *b.childs[1], margin, visit);
    }
  }

  btDbvt tree_;
};

}  // namespace engine::physics
