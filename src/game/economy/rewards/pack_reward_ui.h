/*
 * Declares the view of a timed pack, which keeps a reference to its pack and a Ready or Waiting
 * state derived from it. The state is refreshed on each frame while a pack is bound. Other code
 * binds a pack with `SetUpPack` and follows the view through its events.
 */
#pragma once

#include "game/economy/resource_location_provider.h"
#include "game/economy/rewards/pack_reward_so.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class RVButtonBehavior;
struct RewardGrantedEventData;

/// One timed reward pack on screen: its reward, and a video button or a claim button with the wait until it comes
/// back.
class PackRewardUI : public Component {
 public:
  virtual void SetUpPack(Ref<PackRewardSO> pack);
  virtual void UpdateView();
  virtual void Claim();
  PackReward::PackRewardState packRewardState() const { return m_PackRewardState; }
  void SetPackRewardState(PackReward::PackRewardState state);

  Event<> OnStartReward;
  // Raised on each try, before the pack is asked, so it does not mean that anything was paid.
  Event<> OnClaimAction;
  Event<> OnFailedReward;
  Event<PackReward::PackRewardState> OnChangeStateAction;

 protected:
  void OnStart() override;
  void OnFrame() override;
  virtual void AdsButtonHandle();
  virtual void CurrencyButtonHandle();
  virtual void ClaimRVBtn_OnRewardGranted(const RewardGrantedEventData& data);
  virtual void OnChangeState(PackReward::PackRewardState state) { OnChangeStateAction.Raise(state); }

  Ref<Image> m_Avatar;
  Ref<Text> m_RewardText;
  Ref<Text> m_ClaimBtnText;
  Ref<Text> m_RVBtnText;
  Ref<Button> m_ClaimBtn;
  Ref<Button> m_RVBtn;
  Ref<RVButtonBehavior> m_ClaimRVBtn;
  ResourceLocationProvider m_ResourceLocationProvider;
  Ref<PackRewardSO> m_PackRewardSO;
  // Starts as Ready, so a pack that is claimable on the first frame raises no change event.
  PackReward::PackRewardState m_PackRewardState = PackReward::PackRewardState::Ready;

 private:
  ENGINE_TYPE(PackRewardUI, Component);
  bool HasPack();
  void ShowCurrencyGranted();
};

}  // namespace qz
