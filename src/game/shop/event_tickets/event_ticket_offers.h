#pragma once

#include "game/foundation/singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CurrencyBuyButton;
class CurrencySO;
class DayBasedRewardSO;
class RVButtonBehavior;
struct RewardGrantedEventData;

/// The event tickets' popup: packs of tickets for gems, and a free ticket for a video.
class EventTicketPopup : public Singleton<EventTicketPopup> {
 public:
  void Show();
  void Hide();

 private:
  ENGINE_TYPE(EventTicketPopup, Singleton<EventTicketPopup>);
  void OnCreateInstance() override;
  void OnDestroy() override;

  Ref<CanvasGroupVisibility> visibility;
};

/// A pack of event tickets bought with gems, through its buy button; it reports each purchase as a box opened, and
/// offers the gem packs when the gems are short.
class EventTicketCell : public Component {
 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(EventTicketCell, Component);
  void OnPurchaseItem(bool purchased);

  Ref<CurrencyBuyButton> buyButton;
};

/// One event ticket for each video, a few times a day.
class QZFreeEventTicketUI : public Component {
 public:
  /// Videos claimed today, as the wallet recorded them.
  int ClaimsToday() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  ENGINE_TYPE(QZFreeEventTicketUI, Component);
  void OnRewardGranted(const RewardGrantedEventData& data);
  void UpdateView();
  void ResetDayIfOver();
  std::string DayKey() const;
  Routine Refresh();

  Ref<RVButtonBehavior> rvButton;
  Ref<CurrencySO> eventTicket;
  Ref<DayBasedRewardSO> day;
  int dailyLimit = 3;           ///< Videos a day.
  Ref<Text> remainingText;      ///< "{Value} left today", with the videos left.
  Ref<SceneObject> videoGroup;  ///< Shown while videos are left today.
  Ref<SceneObject> spentGroup;  ///< Shown in its place once they are used up.
  std::string remainingBlueprint;
};

}  // namespace qz
