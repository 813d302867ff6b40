#pragma once

#include "game/foundation/prelude.h"
#include "game/shop/unread_types.h"

namespace engine {
class LayoutItem;
}

namespace qz {

class RVButtonBehavior;

/// A shop section's new-item badge, kept until the player has had the section in view on the shop tab; then it stays
/// away for good, saved.
class UnreadNewShopSectionTracker : public Component {
 public:
  static constexpr float READABLE_MAX_Y = 0.9f;
  static constexpr float READABLE_MIN_Y = 0.1f;

  virtual bool isNew() const;
  virtual void SetIsNew(bool isNew);
  /// The badge comes back.
  void ResetIsNew() { SetIsNew(true); }
  /// Between a tenth and nine tenths of the screen's height.
  bool IsInReadableBand() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  ENGINE_TYPE(UnreadNewShopSectionTracker, Component);
  Routine Track();
  std::string Key() const;
  bool Counts() const;
  bool IsSeen() const;

  UnreadLocation unreadLocation = UnreadLocation::CoinsPacks;
  Ref<LayoutItem> layoutElement;
  RoutineHandle tracking_;
};

/// The dot of a video button while it can be pressed: a free reward waits.
class UnreadRVButtonTracker : public Component {
 public:
  void Init(UnreadLocation location);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  ENGINE_TYPE(UnreadRVButtonTracker, Component);
  Routine Track();
  bool Pressable() const;

  UnreadLocation unreadLocation = UnreadLocation::CoinsPacks;
  Ref<RVButtonBehavior> _RVButtonBehavior;
  RoutineHandle tracking_;
  bool isInit = false;
};

/// Puts a dot tracker on every video button under it, hidden ones included.
class UnreadRVButtonTrackerGroup : public Component {
 public:
  void InitTrackers();

 private:
  ENGINE_TYPE(UnreadRVButtonTrackerGroup, Component);
  void OnStart() override { InitTrackers(); }

  UnreadLocation unreadLocation = UnreadLocation::CoinsPacks;
};

}  // namespace qz
