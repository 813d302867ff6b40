#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"
#include "game/items/rarity_type.h"

namespace engine {
class GridLayout;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class GachaItemManagerBase;
class GrayscaleUI;
class ItemSO;
class TrophyRoadSO;

/// One item whose cards drop in an arena: its picture and name, a check once owned.
class TrophyRoadFoundInCardUI : public Component {
 public:
  virtual void SetLocked(bool locked);
  virtual void SetExpanding(bool expand);
  virtual void Setup(Ref<ItemSO> item);

 protected:
  void OnCreate() override { SetExpanding(false); }

  Ref<SceneObject> checkmark;
  Ref<SceneObject> expandContent;
  Ref<Text> nameText;
  Ref<Image> itemImage;
  Ref<SceneObject> lockedView;

 private:
  ENGINE_TYPE(TrophyRoadFoundInCardUI, Component);
};

/// The game's card: the part's rarity frame, its kind, and an icon for each stat it raises.
class QZTrophyRoadFoundInCardUI : public TrophyRoadFoundInCardUI {
 public:
  void Setup(Ref<ItemSO> item) override;
  void GenerateStatIcon(const std::vector<int>& upgradeSteps, Ref<Sprite> iconSprite);

 private:
  ENGINE_TYPE(QZTrophyRoadFoundInCardUI, TrophyRoadFoundInCardUI);

  OrderedMap<RarityType, Color> rarityMaterialTable;  ///< The frame's colour for each rarity.
  OrderedMap<QZPartType, Ref<Sprite>> partTypeSpriteTable;
  Ref<Image> rarityImage;
  Ref<Image> partTypeImage;
  Ref<Image> statIconImageBase;
  Ref<Sprite> atkSprite;
  Ref<Sprite> hpSprite;
};

/// The tab beside an arena's section that lists what drops there, with the way to the next arena while it is open.
class TrophyRoadFoundInCardsTabUI : public Component {
 public:
  virtual void SetLocked(bool locked);
  virtual void SetExpanding(bool expand);
  virtual void UpdateProgressView();
  /// Sections by their place on the road; -1 for none.
  virtual void Setup(Ref<TrophyRoadSO> road, int currentSection, int nextSection);
  const std::vector<Ref<TrophyRoadFoundInCardUI>>& Cards() const { return cardUIs; }

 protected:
  void OnCreate() override;
  /// Adds a card for every item of the managers found in this tab's arena.
  virtual void GenerateFoundInCardUIs(const std::vector<Ref<GachaItemManagerBase>>& managers);
  int ArenaNumber() const;

  Ref<Image> arenaBackgroundImage;
  Ref<Text> arenaIndexText;
  Ref<TrophyRoadFoundInCardUI> foundInCardUIPrefab;
  Ref<SceneObject> cardsContainer;
  Ref<GridLayout> gridLayoutGroup;
  float expandCellWidth = 260;
  Ref<SceneObject> progressView;
  Ref<Image> currentFill;
  Ref<Image> highestAchievedFill;
  Ref<Text> currentRequiredMedalsText;
  Ref<Text> nextRequiredMedalsText;
  Ref<GrayscaleUI> grayscaleUI;
  /// The item lists whose cards are looked through; content names the part catalogues.
  std::vector<Ref<GachaItemManagerBase>> gachaItemManagerSOs;

  Ref<TrophyRoadSO> trophyRoadSO;
  int currentSection = -1;
  int nextSection = -1;
  Vec2 defaultCellSize{};
  Vec2 expandCellSize{};
  std::vector<Ref<TrophyRoadFoundInCardUI>> cardUIs;

 private:
  ENGINE_TYPE(TrophyRoadFoundInCardsTabUI, Component);
};

/// The game's tab: parts only, without the bosses' own.
class QZTrophyRoadFoundInCardsTabUI : public TrophyRoadFoundInCardsTabUI {
 public:
  void SetExpanding(bool expand) override;

 protected:
  void GenerateFoundInCardUIs(const std::vector<Ref<GachaItemManagerBase>>& managers) override;

 private:
  ENGINE_TYPE(QZTrophyRoadFoundInCardsTabUI, TrophyRoadFoundInCardsTabUI);

  Ref<Image> scrollView;
};

}  // namespace qz
