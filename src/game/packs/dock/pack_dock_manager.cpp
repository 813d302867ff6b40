/*
 * Keeps won packs in slots, runs their unlock countdown against the UTC clock and opens them. A
 * pack enters through TryToAddPack, moves from waiting to unlocking by StartUnlock, and becomes
 * ready when Refresh finds its end time passed. The opening methods all end in Open, which empties
 * the slot and announces the unpacking inside one wallet transaction. Each change goes to the
 * preferences through Save before Changed tells the listeners. A slot that is not empty must hold
 * a pack, since the timing and price code uses it unchecked.
 */
#include "game/packs/dock/pack_dock_manager.h"

#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/packs/model/qz_gacha_pack_manager_so.h"
#include "game/packs/opening/open_pack_animation_sm.h"

namespace qz {

ENGINE_DESCRIBE(PackDockManager) { FIELD(m_SlotCount); }

std::string PackDockManager::KeyOf(int index, std::string_view field) {
  return fmt::format("PackDock_{}_{}", index, field);
}

void PackDockManager::OnCreateInstance() { Load(); }

void PackDockManager::Load() {
  // The slot list gets its size here and keeps it; a negative count gives a dock without slots.
  slots_.assign(std::max(m_SlotCount, 0), {});
  for (int i = 0; i < slotCount(); ++i) {
    PackDockSlot& slot = slots_[i];
    const auto state = static_cast<PackDockSlotState>(Preferences::GetInt(KeyOf(i, "State"), 0));
    slot.pack = QZGachaPackManagerSO::FindPackByGuid(Preferences::GetString(KeyOf(i, "Pack")));
    // A state without its pack is useless, so the slot is emptied as a whole and the later code
    // can rely on the pack.
    if (state == PackDockSlotState::Empty || !slot.pack) {
      if (state != PackDockSlotState::Empty) LogWarning("Dock slot {} held a pack that the game no longer has", i);
      slot = {};
      continue;
    }
    // A stored number outside the known states is pulled to the nearest occupied one: 7 becomes
    // Unlocked. This relies on the order in which the states are declared.
    slot.state = std::clamp(state, PackDockSlotState::WaitingToUnlock, PackDockSlotState::Unlocked);
    slot.hasPlayedFillAnim = Preferences::GetInt(KeyOf(i, "Filled"), 0) != 0;
    // An unreadable end starts the unlock again rather than opening the box early.
    const auto end = ParseInt64(Preferences::GetString(KeyOf(i, "End")));
    if (!end && slot.state == PackDockSlotState::Unlocking) slot.state = PackDockSlotState::WaitingToUnlock;
    slot.unlockEndUtc = DateTime::FromTicks(end.value_or(0));
  }
  // Unlocks that ended while the game was not running become ready now, before anyone asks for a
  // slot.
  Refresh();
  // With a full dock the key stays, and the box gets another chance at a later start.
  if (const std::string unopened = Preferences::GetString(kUnopenedBoxKey); !unopened.empty() && !IsFull()) {
    const Ref<GachaPack> pack = QZGachaPackManagerSO::FindPackByGuid(unopened);
    Wallet::Transaction adopt(ResourceLocation::Box, unopened);
    // Removing the key and filling the slot belong to one transaction, so the box is neither lost
    // nor added twice. If its pack is no longer known, only the key goes.
    adopt.Then([this, pack] {
      Preferences::DeleteKey(kUnopenedBoxKey);
      if (pack) TryToAddPack(pack);
    });
    adopt.Commit();
  }
}

void PackDockManager::Save(int index) {
  const PackDockSlot& slot = slots_[index];
  Preferences::SetInt(KeyOf(index, "State"), static_cast<int>(slot.state));
  Preferences::SetString(KeyOf(index, "Pack"), slot.pack ? slot.pack->guid() : "");
  Preferences::SetString(KeyOf(index, "End"), std::to_string(slot.unlockEndUtc.ticks()));
  Preferences::SetInt(KeyOf(index, "Filled"), slot.hasPlayedFillAnim ? 1 : 0);
}

// Call this after Save, so that listeners who read the preferences find the new state there.
void PackDockManager::Changed() {
  onChanged.Raise();
  GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockUpdated);
}

// Saves each slot it alters but tells nobody; the caller decides whether to raise Changed.
bool PackDockManager::Refresh() {
  bool changed = false;
  const DateTime now = DateTime::UtcNow();
  for (int i = 0; i < slotCount(); ++i) {
    PackDockSlot& slot = slots_[i];
    if (slot.state != PackDockSlotState::Unlocking) continue;
    if (now >= slot.unlockEndUtc) {
      slot.state = PackDockSlotState::Unlocked;
      Save(i);
      // More time left than a whole unlock can only come from a changed clock or duration. With an
      // unlock of 3600 seconds and a clock set back two hours after the start, 10800 seconds would
      // remain, so the end moves to 3600 from now.
      changed = true;
    } else if (const auto full = TimeSpan::FromSeconds(slot.pack->UnlockedDuration()); slot.unlockEndUtc - now > full) {
      // The clock was set back: the unlock starts over from now, so that its countdown moves and is never longer
      // than the whole unlock, and the box never opens early.
      slot.unlockEndUtc = now + full;
      Save(i);
      changed = true;
    }
  }
  return changed;
}

void PackDockManager::OnFrame() {
  // Four checks a second are enough here, because GetSlot refreshes on its own. Real time is used,
  // so a change of game speed does not matter.
  if (Time::RealNow() < nextRefresh_) return;
  nextRefresh_ = Time::RealNow() + 0.25f;
  if (Refresh()) Changed();
}

// Throws for a bad index, so callers check the range first. The reference points into the dock and
// shows later changes, and listeners may run before it is returned.
const PackDockSlot& PackDockManager::GetSlot(int index) {
  if (!IsValid(index)) throw std::out_of_range(fmt::format("The dock has no slot {}", index));
  if (Refresh()) Changed();
  return slots_[index];
}

// A dock without slots counts as full.
bool PackDockManager::IsFull() const {
  return std::ranges::none_of(slots_, [](const PackDockSlot& slot) { return slot.IsEmpty(); });
}

bool PackDockManager::IsAnyUnlocking() const {
  return std::ranges::any_of(slots_, [](const auto& slot) { return slot.state == PackDockSlotState::Unlocking; });
}

bool PackDockManager::TryToAddPack(Ref<GachaPack> pack) {
  if (!pack) return false;
  for (int i = 0; i < slotCount(); ++i) {
    if (!slots_[i].IsEmpty()) continue;
    // The end time and the animation mark are reset too, so nothing of the slot's former pack
    // carries over.
    slots_[i] = {pack, PackDockSlotState::WaitingToUnlock, {}, false};
    Save(i);
    GameEventHandler::Invoke(GachaPackDockEventCode::OnAddPackToDock, pack);
    Changed();
    return true;
  }
  return false;
}

bool PackDockManager::ReplacePack(int index, Ref<GachaPack> pack) {
  if (!pack || !IsValid(index) || slots_[index].IsEmpty()) return false;
  // The new pack waits from the beginning even if the old one was unlocking, which frees the dock
  // for another unlock.
  slots_[index] = {pack, PackDockSlotState::WaitingToUnlock, {}, false};
  Save(index);
  Changed();
  return true;
}

bool PackDockManager::StartUnlock(int index) {
  // Only one pack may unlock at a time; the check covers all slots.
  if (!IsValid(index) || slots_[index].state != PackDockSlotState::WaitingToUnlock || IsAnyUnlocking()) return false;
  PackDockSlot& slot = slots_[index];
  slot.state = PackDockSlotState::Unlocking;
  slot.unlockEndUtc = DateTime::UtcNow().AddSeconds(slot.pack->UnlockedDuration());
  Refresh();  // A pack without an unlock time is ready at once.
  // Saves whichever state Refresh left, Unlocking or already Unlocked.
  Save(index);
  Changed();
  return true;
}

double PackDockManager::SecondsLeft(int index) {
  const PackDockSlot& slot = GetSlot(index);
  switch (slot.state) {
    case PackDockSlotState::WaitingToUnlock:
      return slot.pack->UnlockedDuration();
    case PackDockSlotState::Unlocking:
      // The end can pass between the refresh in GetSlot and this second reading of the clock,
      // hence the floor at 0.
      return std::max((slot.unlockEndUtc - DateTime::UtcNow()).TotalSeconds(), 0.0);
    default:
      return 0;
  }
}

// The price follows the time left: a waiting pack is priced for its whole duration, an unlocking
// one for what remains.
int PackDockManager::OpenNowGemPrice(int index) {
  const PackDockSlot& slot = GetSlot(index);
  if (slot.IsEmpty() || slot.state == PackDockSlotState::Unlocked) return 0;
  return slot.pack->OpenNowGemPrice(SecondsLeft(index));
}

// Does not look at whether the pack is ready; that is for the caller to decide. The return value
// tells whether the transaction was committed.
bool PackDockManager::Open(int index, const char* how) {
  if (!IsValid(index) || slots_[index].IsEmpty()) return false;
  if (!OpenPackAnimationSM::Instance()) {
    LogWarning("A box was to be opened, but nothing can show the opening; it stays in the dock");
    return false;
  }
  // Taken out first, because the slot is cleared before the events that name the pack.
  const Ref<GachaPack> pack = slots_[index].pack;
  // The emptied slot and the box's contents reach the disk in one commit.
  Wallet::Transaction open(ResourceLocation::Box, pack->GetDisplayName());
  open.Then([this, index, pack, how = std::string(how)] {
    // The slot is free and saved before the unpacking is announced, so a listener that adds a pack
    // can already use it.
    slots_[index] = {};
    Save(index);
    Changed();
    GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, how);
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{pack}, nullptr, true);
  });
  return open.Commit();
}

bool PackDockManager::OpenSlot(int index) {
  // The range check must come before GetSlot, which throws.
  if (!IsValid(index) || GetSlot(index).state != PackDockSlotState::Unlocked) return false;
  return Open(index, "free");
}

bool PackDockManager::OpenNowByGem(int index, const std::string& source) {
  if (!IsValid(index) || GetSlot(index).IsEmpty()) return false;
  const int price = OpenNowGemPrice(index);
  const auto currencies = CurrencyManager::Instance();
  if (price > 0) {
    if (!currencies || !currencies->IsAffordable(CurrencyType::Premium, static_cast<float>(price))) return false;
    if (!OpenPackAnimationSM::Instance()) return Open(index, "gems");  // Refuses, and takes nothing.
    // The gems and the opening reach the disk in one commit.
    Wallet::Transaction openNow(ResourceLocation::OpenBoxNow, slots_[index].pack->GetDisplayName());
    // The commit runs the lambda before it returns, so the flag can be captured by reference and
    // read right after. Both are tested, since the payment may go through its steps while the
    // opening refuses.
    bool opened = false;
    openNow.Spend(CurrencyType::Premium, static_cast<float>(price)).Then([&] { opened = Open(index, "gems"); });
    if (!openNow.Commit() || !opened) return false;
  } else if (!Open(index, "gems")) {
    return false;
  }
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenNowByGem, source);
  return true;
}

bool PackDockManager::OpenNowByRV(int index, const std::string& source) {
  if (!Open(index, "RV")) return false;
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenNowByRV, source);
  return true;
}

bool PackDockManager::OpenByProgression(int index) {
  if (!Open(index, "free")) return false;
  GameEventHandler::Invoke(GachaPackDockEventCode::OnOpenByProgression);
  return true;
}

void PackDockManager::MarkFillAnimPlayed(int index) {
  if (!IsValid(index) || slots_[index].hasPlayedFillAnim) return;
  slots_[index].hasPlayedFillAnim = true;
  Save(index);
}

ENGINE_DESCRIBE(QZPackDockManager) {}

bool QZPackDockManager::TryToAddPack(Ref<GachaPack> pack) {
  const bool added = PackDockManager::TryToAddPack(pack);
  // The flag is true when the box found no room.
  GameEventHandler::Invoke(LogFirebaseEventCode::BoxAvailable, pack, !added);
  return added;
}

}  // namespace qz
