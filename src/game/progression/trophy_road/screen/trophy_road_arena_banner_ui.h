#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qz {

class GrayscaleUI;
class PvPArenaSO;

/// The head of an arena's section: its picture, number and the medals that open it, greyed while it is locked.
class TrophyRoadArenaBannerUI : public Component {
 public:
  virtual void SetLocked(bool isLocked);
  virtual void Setup(float height, Ref<PvPArenaSO> arena);

 protected:
  Ref<Image> arenaBackgroundImage;
  Ref<Image> infoBackgroundImage;
  Ref<Text> arenaIndexText;
  Ref<Text> requiredAmountText;
  Ref<GrayscaleUI> grayscaleUI;

 private:
  ENGINE_TYPE(TrophyRoadArenaBannerUI, Component);
};

/// The game's banner: the arena's board art and name, a dark cover while locked, and "Coming soon" for the arena
/// that is not built yet.
class QZTrophyRoadArenaBannerUI : public TrophyRoadArenaBannerUI {
 public:
  void SetLocked(bool isLocked) override;
  void Setup(float height, Ref<PvPArenaSO> arena) override;

 private:
  ENGINE_TYPE(QZTrophyRoadArenaBannerUI, TrophyRoadArenaBannerUI);

  Ref<Image> darkLayer;
  Ref<Text> commingSoonText;
  Ref<Text> nameArenaText;
  Ref<PvPArenaSO> arenaSO;
};

}  // namespace qz
