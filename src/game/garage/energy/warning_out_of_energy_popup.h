/*
 * Declares a popup driven by event parameters, button clicks and a video reward, which remembers
 * the chassis it was last opened for.
 */
#pragma once

#include <map>

#include "game/boss/boss_events.h"
#include "game/foundation/prelude.h"
#include "game/shop/ads_types.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class BossChapterSO;
class CanvasGroupVisibility;
class DockerController;
class EnergyProgressBarUI;
class GearButton;
class QZChassisSO;
class RVButtonBehavior;
struct RewardGrantedEventData;

/// Warns that the equipped boss robot is out of energy, and offers another robot, a recharge by video, or going on.
class WarningOutOfEnergyPopup : public Component {
 public:
  void OpenPopupHandle(const EventParams& parrams);
  void OpenAutoCharge(const EventParams& parrams);
  // Needs the chassis as the first parameter and does nothing without it.
  void OpenWarningPopup(const EventParams& parrams);
  void EnableDescription(DescriptionEnergyPopup description);
  void HandleStartCharge(AdsLocation location);
  void ChangeBotButton();
  void ImReadyButton();
  void ReviveRVBtn_OnRewardGranted(RewardGrantedEventData data);

  // Null until a warning is first opened with a chassis; hiding the popup does not clear it.
  Ref<QZChassisSO> currentChassis() const { return currentChassisSO; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ENGINE_TYPE(WarningOutOfEnergyPopup, Component);
  void SetButton(ButtonEnergyPopup which, bool shown);

  Ref<SceneObject> bodyContent;
  Ref<Image> iconPopup;
  Ref<SceneObject> sunburstImage;
  Ref<EnergyProgressBarUI> energyProgressBarUI;
  Ref<CanvasGroupVisibility> warningCanvasGroupVisibility;
  Ref<RVButtonBehavior> reviveRVBtn;
  std::map<DescriptionEnergyPopup, Ref<Text>> DescText;
  // Entries may be missing or null, so both cases are checked before a button is used.
  std::map<ButtonEnergyPopup, Ref<Button>> groupButton;
  Ref<BossChapterSO> bossChapterSO;
  Ref<QZChassisSO> currentChassisSO;
  Ref<DockerController> dockerController;
  // Replaced when an auto-charge event carries a list of gear buttons as its second parameter, and
  // otherwise kept.
  std::vector<Ref<GearButton>> gearButtonCharges;
  // Holds the location of the latest opening; the alert popup's value makes that opening report a
  // Start.
  AdsLocation adsLocationCurrent = AdsLocation::None;
};

}  // namespace qz
