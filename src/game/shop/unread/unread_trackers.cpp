/*
 * Keeps the badges in UnreadManager in step with the shop. Each tracker runs one endless routine
 * while enabled: it waits for its condition, adds its own object as a reason, waits for the
 * condition to end and takes the reason back. The section tracker also saves that its section was
 * seen, while the button tracker saves nothing. Disabling stops the routine at whichever wait it
 * stands, so OnDisable must take the reason back itself.
 */
#include "game/shop/unread/unread_trackers.h"

#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_rect.h"
#include "game/home/dock/docker_controller.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/unread/unread_manager.h"

namespace qz {

ENGINE_DESCRIBE(UnreadNewShopSectionTracker) {
  FIELD(unreadLocation);
  ACTION(ResetIsNew);
}

// One saved flag for each location, so two sections with the same location become old together.
std::string UnreadNewShopSectionTracker::Key() const {
  return "UnreadNewShopSectionTracker_" + EnumName(unreadLocation);
}

// With nothing saved the default 1 answers, so a section the player never met is new.
bool UnreadNewShopSectionTracker::isNew() const { return Preferences::GetInt(Key(), 1) == 1; }
void UnreadNewShopSectionTracker::SetIsNew(bool isNew) { Preferences::SetInt(Key(), isNew ? 1 : 0); }

void UnreadNewShopSectionTracker::OnCreate() { layoutElement = Get<LayoutItem>(); }

void UnreadNewShopSectionTracker::OnEnable() {
  tracking_.Stop();
  tracking_ = Start(Track());
}

void UnreadNewShopSectionTracker::OnDisable() {
  tracking_.Stop();
  UnreadManager::RemoveUnreadTag(UnreadType::New, unreadLocation, object());
}

bool UnreadNewShopSectionTracker::Counts() const {
  return object()->IsActive() && !(layoutElement && layoutElement->ignored());
}

bool UnreadNewShopSectionTracker::IsInReadableBand() const {
  // Only the centre decides: on a screen 2000 high it must lie from 200 to 1800.
  const float y = UiRect::Of(object())->ScreenBounds().Center().y;
  const float height = static_cast<float>(Screen::Height());
  return y <= READABLE_MAX_Y * height && y >= READABLE_MIN_Y * height;
}

bool UnreadNewShopSectionTracker::IsSeen() const {
  // Asked every frame: the search of the scenes comes last, once the shop's tab is open.
  return isNew() && QZDockController::CurrentSelectedButtonType() == ButtonType::Shop &&
         FindInScenes<QZDockController>() && IsInReadableBand();
}

Routine UnreadNewShopSectionTracker::Track() {
  while (true) {
    co_await Until([this] { return isNew() && Counts(); });
    UnreadManager::AddUnreadTag(UnreadType::New, unreadLocation, object());
    co_await Until([this] { return !Counts() || IsSeen(); });
    UnreadManager::RemoveUnreadTag(UnreadType::New, unreadLocation, object());
    // The wait also ends when the section is hidden, so IsSeen is asked again: a section hidden
    // unseen stays new and gets its badge again on return.
    if (IsSeen()) SetIsNew(false);
  }
}

ENGINE_DESCRIBE(UnreadRVButtonTracker) { FIELD(unreadLocation); }

void UnreadRVButtonTracker::Init(UnreadLocation location) {
  _RVButtonBehavior = Get<RVButtonBehavior>();
  unreadLocation = location;
  isInit = true;
}

void UnreadRVButtonTracker::OnEnable() {
  tracking_.Stop();
  tracking_ = Start(Track());
}

void UnreadRVButtonTracker::OnDisable() {
  tracking_.Stop();
  UnreadManager::RemoveUnreadTag(UnreadType::Dot, unreadLocation, object());
}

bool UnreadRVButtonTracker::Pressable() const {
  return _RVButtonBehavior && _RVButtonBehavior->interactable() && object()->IsActive();
}

Routine UnreadRVButtonTracker::Track() {
  while (true) {
    // A tracker enabled before Init waits here, as its button and location are not set yet.
    co_await Until([this] { return isInit && Pressable(); });
    UnreadManager::AddUnreadTag(UnreadType::Dot, unreadLocation, object());
    co_await Until([this] { return !Pressable(); });
    UnreadManager::RemoveUnreadTag(UnreadType::Dot, unreadLocation, object());
  }
}

ENGINE_DESCRIBE(UnreadRVButtonTrackerGroup) {
  FIELD(unreadLocation);
  ACTION(InitTrackers);
}

void UnreadRVButtonTrackerGroup::InitTrackers() {
  // GetOrAdd keeps one tracker for each button, so InitTrackers can run again to take in buttons
  // added later.
  for (const auto& button : GetAllInChildren<RVButtonBehavior>(Inactive::Include)) {
    button->object()->GetOrAdd<UnreadRVButtonTracker>()->Init(unreadLocation);
  }
}

}  // namespace qz
