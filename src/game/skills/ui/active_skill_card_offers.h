#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class ActiveSkillSO;
class RVButtonBehavior;
class RVTicketStateHandle;
struct RewardGrantedEventData;

/// Free cards of a skill for a video, once a local day.
class ActiveSkillCardRVOffer : public Component {
 public:
  int cardQuantity() const { return m_CardQuantity; }
  void SetCardQuantity(int quantity) { m_CardQuantity = quantity; }
  void Initialize(Ref<ActiveSkillSO> skill);
  void UpdateView();
  /// The earliest local time of the next reward; the smallest time when none is stored.
  static DateTime GetUpcomingRewardTime(const ActiveSkillSO& skill);
  static void SetUpcomingRewardTime(const ActiveSkillSO& skill, DateTime time);
  void OnRewardGranted(const RewardGrantedEventData& data);

 private:
  ENGINE_TYPE(ActiveSkillCardRVOffer, Component);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine RefreshEverySecond();

  int m_CardQuantity = 1;
  Ref<Image> m_IconImage;
  Ref<Text> m_CardQuantityText;  ///< Authored with "{value}".
  Ref<Text> m_RemainingTimeToRefillText;
  Ref<SceneObject> m_RefillPanelGO, m_EnabledRVButtonGO, m_DisabledRVButtonGO;
  Ref<RVButtonBehavior> m_RVButton;
  Ref<Button> m_Button;
  Ref<Image> m_RVIconImage;                        ///< The video icon on the button.
  Ref<RVTicketStateHandle> m_RVTicketStateHandle;  ///< Shows a skip-ad ticket there while the player holds one.
  Ref<ActiveSkillSO> m_ActiveSkillSO;
  RoutineHandle m_UpdateViewCoroutine;
  std::string quantityBlueprint;
};

/// The lesson's free card of a skill, claimed without a video.
class ActiveSkillCardFreeOffer : public Component {
 public:
  void Initialize(Ref<ActiveSkillSO> skill, std::function<void()> onClaimCompleted);
  Ref<Button> button() const { return m_ClaimButton; }

 private:
  ENGINE_TYPE(ActiveSkillCardFreeOffer, Component);
  void OnStart() override;
  void Claim();

  int m_CardQuantity = 1;
  Ref<Image> m_IconImage;
  Ref<Text> m_CardQuantityText;  ///< Authored with "{value}".
  Ref<Button> m_ClaimButton;
  Ref<ActiveSkillSO> m_ActiveSkillSO;
  std::function<void()> m_OnClaimCompleted;
  std::string quantityBlueprint;
};

/// The cards of `quantity` of the skill, shown and granted by the pack-opening flow.
void GrantSkillCards(const Ref<ActiveSkillSO>& skill, int quantity);

}  // namespace qz
