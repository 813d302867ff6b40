#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qz {

class CurrentHighestArenaVariable;
class GrayscaleUI;
class PPrefBoolVariable;
class PvPArenaSO;

/// One page of the battle-bet carousel: an arena's look, its first prize, the medals that open it and its entry fee.
/// The page grows as it nears the centre of the screen.
class BattleBetSelectArenaUI : public Component {
 public:
  void InitData(Ref<PvPArenaSO> arena);
  void SetupUI();
  void SetupLockStatus();
  void SetupFTUE(bool shown);
  /// Pays the entry of the page's arena and asks for the battle.
  void OnTryEnterBattle();
  void EnableEffect() { _isEnableEffect = true; }
  void DisableEffect() { _isEnableEffect = false; }

  Ref<PvPArenaSO> arena() const { return _pvpArenaSO; }
  Ref<SceneObject> handFTUE() const { return _handFUTE; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(BattleBetSelectArenaUI, Component);
  bool IsUnlocked() const;

  Ref<Image> _arenaLogo;
  Ref<Image> _pattern;
  Ref<Image> _arenaBackground;
  Ref<Text> _arenaName;
  Ref<Text> _rewardCoinAmount;
  Ref<Text> _rewardTrophyAmount;
  Ref<Text> _arenaUnlockTrophyAmount;
  Ref<Text> _entryFee;
  Ref<Text> _ticketAmount;
  Ref<Button> _enterButton;
  Ref<GrayscaleUI> _enterButtonGrayScale;
  Ref<SceneObject> _unlockGO;
  Ref<SceneObject> _handFUTE;
  float _nonCenterScaleValue = 0.85f;
  float _centerScaleRange = 600.f;  ///< Pixels from the screen's centre.
  Curve _scaleCurve = Curve::Linear();
  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
  Ref<PPrefBoolVariable> _pPrefBoolBattleRoyal;

  Ref<PvPArenaSO> _pvpArenaSO;
  bool _isEnableEffect = false;
};

}  // namespace qz
