#pragma once

#include "game/foundation/prelude.h"
#include "game/shop/unread_types.h"

namespace qz {

/// The badge of one or more places: the new-item face while any of them has something new, else the dot while any
/// has a dot, else nothing. A dock entry lists the places of its tab.
class UnreadBadge : public Component {
 public:
  UnreadType Shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// A reason whose object went without taking its badge back is noticed here.
  void OnLateFrame() override { UpdateView(); }

 private:
  ENGINE_TYPE(UnreadBadge, Component);
  void OnUnreadChanged(UnreadLocation location);
  void UpdateView();

  std::vector<UnreadLocation> locations;
  Ref<SceneObject> newBadge;
  Ref<SceneObject> dotBadge;
  UnreadType shown_ = UnreadType::None;
};

}  // namespace qz
