#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

#include "engine/physics/collision/aabb.h"
#include "engine/physics/collision/bullet_math.h"

namespace engine::physics {

/// Finds items by their bounds. An item keeps its leaf, which is null while it is not in the tree.
template <class Item>
class BoundsTree {
 public:
  /// Adds or moves the item. Leaves are roomy, so most moves change nothing.
  void Place(btDbvtNode*& leaf, Item& item, const Aabb& bounds, float room) {
    // Told here, without a call into the tree: most moves stay within the leaf.
    if (leaf && Contains(BoundsOf(*leaf), bounds)) return;
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (leaf) {
      tree_.update(leaf, volume, room);
    } else {
      leaf = tree_.insert(volume, &item);
    }
  }

  bool IsEmpty() const { return !tree_.m_root; }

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

  /// How far along a search's way the root's bounds begin, as `entry` measures: infinity if it misses them.
  template <class Entry>
  float RootEntry(const Entry& entry) const {
    return tree_.m_root ? entry(BoundsOf(*tree_.m_root)) : kInfinity;
  }

  /// Calls `visit` for each item whose leaf begins within `limit` along a way, the nearer of two subtrees first, so
  /// that a visitor that shortens `limit` as it finds things never goes into those beyond. `entry` says where along
  /// the way a box begins, infinity if it misses it; `rootEntry` is what it said of the root.
  template <class Entry, class Visitor>
  void SearchAlong(float rootEntry, const Entry& entry, const float& limit, const Visitor& visit) const {
    if (tree_.m_root && Within(rootEntry, limit)) SearchAlong(*tree_.m_root, entry, limit, visit);
  }

  /// Does a little of the work of keeping searches short.
  void Tidy() { tree_.optimizeIncremental(1); }

 private:
  template <class Test, class Visitor>
  static void Search(const btDbvtNode& node, const Test& reaches, const Visitor& visit) {
    if (!reaches(BoundsOf(node))) return;
    if (node.isleaf()) return visit(*static_cast<Item*>(node.data));
    Search(*node.childs[0], reaches, visit);
    Search(*node.childs[1], reaches, visit);
  }

  static bool Contains(const Aabb& outer, const Aabb& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           outer.max.x >= inner.max.x && outer.max.y >= inner.max.y && outer.max.z >= inner.max.z;
  }

  static Aabb BoundsOf(const btDbvtNode& node) {
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
  }

  // A way may be endless, and a box it misses is infinitely far along it.
  static bool Within(float entry, float limit) { return entry != kInfinity && entry <= limit; }

  template <class Entry, class Visitor>
  static void SearchAlong(const btDbvtNode& node, const Entry& entry, const float& limit, const Visitor& visit) {
    if (node.isleaf()) return visit(*static_cast<Item*>(node.data));
    const btDbvtNode* nearer = node.childs[0];
    const btDbvtNode* farther = node.childs[1];
    float nearerEntry = entry(BoundsOf(*nearer)), fartherEntry = entry(BoundsOf(*farther));
    if (fartherEntry < nearerEntry) {
      std::swap(nearer, farther);
      std::swap(nearerEntry, fartherEntry);
    }
    if (Within(nearerEntry, limit)) SearchAlong(*nearer, entry, limit, visit);
    if (Within(fartherEntry, limit)) SearchAlong(*farther, entry, limit, visit);
  }

  btDbvt tree_;
};

}  // namespace engine::physics
