#pragma once

#include "engine/core/date_time.h"
#include "game/foundation/singleton.h"
#include "game/packs/model/gacha_pack.h"

namespace qz {

/// A dock slot is empty, holds a pack that waits for its unlock to be started, holds one that unlocks by the device
/// clock, or holds one ready to open.
ENGINE_ENUM(PackDockSlotState, Empty, WaitingToUnlock, Unlocking, Unlocked);

/// One slot of the dock.
struct PackDockSlot {
  Ref<GachaPack> pack;
  PackDockSlotState state = PackDockSlotState::Empty;
  DateTime unlockEndUtc;           ///< While unlocking.
  bool hasPlayedFillAnim = false;  ///< The dock has shown the pack arrive.

  bool IsEmpty() const { return state == PackDockSlotState::Empty; }
};

/// The four slots in which won packs wait to be opened. Every change is saved at once, in the preferences, so that it
/// reaches the disk in the same commit as what an opening grants: a pack is never both in the dock and granted.
class PackDockManager : public Singleton<PackDockManager> {
 public:
  int slotCount() const { return static_cast<int>(slots_.size()); }
  /// Also brings the slot's state up to the clock.
  const PackDockSlot& GetSlot(int index);
  bool IsFull() const;
  bool IsAnyUnlocking() const;
  /// Puts the pack into the first empty slot, waiting to unlock; false for no pack or a full dock.
  virtual bool TryToAddPack(Ref<GachaPack> pack);
  /// Puts the pack into an occupied slot in place of the one there, which is lost.
  bool ReplacePack(int index, Ref<GachaPack> pack);

  /// Starts the unlock of a waiting pack, when no other pack is unlocking.
  bool StartUnlock(int index);
  /// Of the unlock; the whole duration while it waits, 0 once ready. A clock set back starts the unlock over, never
  /// longer than its whole duration.
  double SecondsLeft(int index);
  /// Gems that open the slot now; 0 once ready.
  int OpenNowGemPrice(int index);

  /// Opens a ready pack. False when it is not ready or nothing can show the opening.
  bool OpenSlot(int index);
  /// Pays the gems and opens the pack whatever its state. `source` is "BoxPopup" or "GameOverUI".
  bool OpenNowByGem(int index, const std::string& source);
  /// After a watched video: opens the pack whatever its state.
  bool OpenNowByRV(int index, const std::string& source);
  /// Opened through progress (a lesson, a milestone): opens the pack whatever its state.
  bool OpenByProgression(int index);

  void MarkFillAnimPlayed(int index);

  /// After every change of any slot.
  Event<> onChanged;

  /// The preference keys of a slot.
  static std::string KeyOf(int index, std::string_view field);
  /// Holds the guid of a box that was won and paid to be opened on the spot, until it is opened. One left there by a
  /// run that ended first goes to the dock at the next start.
  static constexpr std::string_view kUnopenedBoxKey = "PackDock_Unopened";

 protected:
  void OnCreateInstance() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(PackDockManager, Singleton<PackDockManager>);
  bool IsValid(int index) const { return index >= 0 && index < slotCount(); }
  /// Unlocking slots whose time is up become ready; answers whether any did.
  bool Refresh();
  bool Open(int index, const char* how);
  void Load();
  void Save(int index);
  void Changed();

  int m_SlotCount = 4;
  std::vector<PackDockSlot> slots_;
  float nextRefresh_ = 0;
};

/// The game's dock, which also reports boxes to analytics.
class QZPackDockManager : public PackDockManager {
 public:
  bool TryToAddPack(Ref<GachaPack> pack) override;

 private:
  ENGINE_TYPE(QZPackDockManager, PackDockManager);
};

}  // namespace qz
