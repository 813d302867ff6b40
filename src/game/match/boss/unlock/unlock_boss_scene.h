#pragma once

#include "engine/core/math/curve.h"
#include "engine/tween/tween_handle.h"
#include "game/economy/resource_location_provider.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/event_params.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace engine {
class Button;
class Image;
class ParticleEffect;
class Text;
}  // namespace engine

namespace qz {

class AbstractCardController;
class BossClaimByRVSO;
class BossSO;
class CanvasGroupVisibility;
class GachaCard;
class LockedChainController;
class PlayerInfoVariable;
class QZChassisSO;
class QZModelRenderer;
class ScaleGridLayoutGroup;

ENGINE_ENUM(ClaimType, RV, Gem);

/// Where the player claims a beaten boss's robot: a box drops, the boss stands chained, and videos (or gems for those
/// still missing) break the chain; the boss's cards are then paid and shown. After a win it shows the boss just beaten;
/// from the garage, the boss whose robot was picked there.
class UnlockBossScene : public Component {
 public:
  /// After the skip button; an interstitial may follow.
  static Event<>& OnSkipClicked();
  static constexpr bool IsAbleToClaimBossByRV = true;
  static constexpr const char* premiumIcon = "<sprite name=Premium>";

  void OnUnlockBoss(const EventParams& payload);
  void OnNextButton();
  void OnSkipButton();
  void OnClaimByPremiumButton();
  void ActionClaimBoss();

  Ref<BossSO> bossSO() const;
  static int GetBossId(const Ref<BossSO>& boss);
  static std::string GetTrackingKey(const Ref<BossSO>& boss, ClaimType claimType);
  static bool HasClaimedBoss(const Ref<BossSO>& boss, ClaimType claimType);
  static void TrackClaimBoss(const Ref<BossSO>& boss, ClaimType claimType);
  static std::string GetClaimType(const Ref<BossSO>& boss);
  static float CalculateRVToGemExchange(int rv);
  bool IsOpen() const;
  bool IsSelectCharacterUI() const { return isSelectCharacterUI; }
  /// The claim that pays a boss's robot, once ever, and that of its cards.
  static std::string ClaimKey(const Ref<BossSO>& boss);
  static std::string RewardClaimKey(const Ref<BossSO>& boss);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(UnlockBossScene, Component);
  void OnRewardGrantedClaim(RewardGrantedEventData data);
  Ref<QZChassisSO> ModeChassis() const;
  int Watched() const;
  void SetWatched(int count);
  void RefreshTexts();
  void SpawnBossModelRenderer(Ref<PlayerInfoVariable> info, Ref<QZModelRenderer> templ);
  void DropBox(std::function<void()> onComplete);
  void PayCardsWith(Wallet::Transaction& claim);
  /// Shows the cards that the claim paid.
  void TryGetPart();
  void GetAndShowCards();
  Routine Reveal();

  Ref<RVButtonBehavior> claimRVButton;
  Ref<BossClaimByRVSO> bossClaimByRVSO;
  Ref<SceneObject> container;
  Ref<SceneObject> modelContainer;
  Ref<Button> nextBtn;
  Ref<Button> claimByRVBtn;
  Ref<Button> claimByPremium;
  Ref<Button> skipBtn;
  Ref<Button> claimNotAdsBtn;
  Ref<Text> claimByRVAmountTxt;
  Ref<Text> claimByPremiumAmountTxt;
  Ref<ScaleGridLayoutGroup> scaleGridLayoutGroup;
  Ref<SceneObject> boxModel;  ///< The dropping box.
  Ref<SceneObject> boxDropStart;
  Ref<SceneObject> boxDropEnd;
  Ref<ParticleEffect> boxLandingFX;
  Ref<SceneObject> camera;
  Vec3 cameraStartRotation{0.f};
  Vec3 cameraCenterRotation{0.f};
  float dropDuration = 0.8f;  ///< Seconds.
  Curve bagDroppingCurve = Curve::Linear();
  Curve camFollowingCurve = Curve::Linear();
  Ref<QZModelRenderer> opponentModelPrefab;
  Ref<QZModelRenderer> bossSelectLock;
  Ref<PlayerInfoVariable> infoOfBoss;
  Ref<PlayerInfoVariable> infoBossLockSelect;
  Ref<CanvasGroupVisibility> nonInteractiveVisibility;
  Ref<CanvasGroupVisibility> interactiveVisibility;
  std::vector<Ref<AbstractCardController>> cardControllers;
  Curve cellScaleAnimationCurve = Curve::Constant(1.f);
  ResourceLocationProvider resourceLocationProvider;
  Ref<LockedChainController> lockedChainControllerPrefab;
  Ref<LockedChainController> lockedChainController;
  Ref<CanvasGroupVisibility> cardGridCanvasGroup;
  Ref<CanvasGroupVisibility> nextButtonCanvasGroup;
  Ref<SceneObject> backGroundUnlocked;
  Ref<Text> unlockedtxt;
  Ref<ParticleEffect> hightLightVFX;
  Ref<ParticleEffect> unlockBossVFX;
  Ref<Image> darkenImage;

  Ref<SceneObject> objectPreview;
  Ref<SceneObject> modelPreview;
  Tween sequence;
  float originalScale = 1.f;
  Vec2 originalSpacing{0.f};
  bool isSelectCharacterUI = false;
  Ref<BossSO> shownBoss;
  std::vector<Ref<GachaCard>> claimedCards;  ///< Paid with the robot's claim, shown once the chains break.
};

}  // namespace qz
