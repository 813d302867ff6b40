#pragma once

#include "game/foundation/prelude.h"
#include "game/items/rarity_type.h"
#include "game/packs/cards/gacha_card.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace engine {
class Image;
class Sprite;
class Text;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class AbstractCardController;
class GachaPack;
class ItemSO;
class PPrefBoolVariable;
class QZTrophyRoadSO;

/// A reward drawn as a rarity's background and an amount: what a pack or a random part will turn out to be.
class RandomCardUI : public Component {
 public:
  struct RarityBackgroundMapping {
    RarityType rarity = RarityType::Common;
    Ref<Image> backgroundImage;

    ENGINE_RECORD(RarityBackgroundMapping);
  };

  virtual void Setup(RarityType rarity, int amount);

 private:
  ENGINE_TYPE(RandomCardUI, Component);

  std::vector<RarityBackgroundMapping> rarityBackgroundMappings;
  Ref<Text> amountText;
  Ref<Image> currentBackgroundImage;
};

/// A milestone's reward on the road: its cards, a look for locked, claimable and claimed, and the claim button. The
/// cards shown are made once, when it is set up, and they are what the claim grants.
class TrophyRoadRewardUI : public Component {
 public:
  struct ColorsSetup {
    Color backgroundColor{1, 1, 1, 1};
    Color leftColor{1, 1, 1, 1};

    ENGINE_RECORD(ColorsSetup);
  };

  bool Unlocked() const;
  bool Claimed() const;
  TrophyRoadSO::Milestone* milestone() const;
  const GachaCardList& Cards() const { return cards; }

  /// `index` counts the road's milestones in road order.
  virtual void Setup(Ref<TrophyRoadSO> road, int index);
  virtual void UpdateUIImmediately();
  /// The animated change of look, for the section to wait for.
  RoutineHandle CRUpdateUIAnimation();
  void Claim();
  float UpdateUIAnimDuration() const { return updateUIAnimDuration; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void HandleClaimed();
  /// The cards that the node shows and grants.
  virtual GachaCardList MakeCards() const;
  virtual Routine CRPlayUpdatingUIAnimation(float duration);
  /// Runs `step` from 0 to 1 over the duration (at once without one), then settles the node in its state.
  Routine CRPlayStateChange(std::function<void(float)> step, float duration, bool claimable, bool claimed);
  virtual void GenerateCardsUI();
  virtual void GenerateExplicitCards();
  virtual void GenerateRandomCards();
  /// Whether a general item of the reward shows as a random card, and as what.
  virtual bool TryGenerateRandomCardsInfo(Ref<ItemSO> item, float value, RarityType& rarity, int& count);
  void UnsubEvents();
  /// Lets go of the cards, unless the opening took them.
  void ReleaseOwnCards();
  void ClearTweens();
  void CreateAnchorsBothSides();
  Ref<SceneObject> AddCardView(Ref<SceneObject> view);
  /// Colours the card pictures from the locked tint to white by `k`, leaving texts alone.
  void TintCards(float k);
  void PlaceCards(bool right);
  void UpdateHand(bool claimable);

  Ref<Image> backgroundImage;
  Ref<Image> leftBackgroundImage;
  Ref<SceneObject> lockImage;
  Ref<SceneObject> claimText;
  Ref<UiGroup> canvasGroup;
  Ref<Image> checkImage;
  ColorsSetup lockedColorsSetup;
  ColorsSetup unlockedColorsSetup;
  ColorsSetup claimedColorsSetup;
  Ref<AbstractCardController> cardControllerPrefab;
  Ref<RandomCardUI> randomCardPrefab;
  float cardScale = 1;
  Ref<UiRect> leftCardAnchorBase;
  Ref<UiRect> rightCardAnchorBase;
  Color lockedCardColor{0.45f, 0.47f, 0.55f, 1};
  float updateUIAnimDuration = 0.4f;  ///< Seconds.
  Ref<PPrefBoolVariable> PPrefFTUEClaimReward;
  Ref<SceneObject> tutorialHandPrefab;
  Ref<SceneObject> handContainer;

  Ref<TrophyRoadSO> road;
  int milestoneIndex = -1;
  GachaCardList cards;  ///< Made cards are assets: released with the node, unless a claim handed them on.
  std::vector<Ref<SceneObject>> cardControllers;
  std::vector<Ref<SceneObject>> leftCardAnchors;
  std::vector<Ref<SceneObject>> rightCardAnchors;
  Ref<SceneObject> handInstance;
  RoutineHandle animation;

 private:
  ENGINE_TYPE(TrophyRoadRewardUI, Component);
};

/// The game's reward node: a picture of the pack it gives, backgrounds by state, one random card for random parts,
/// cards laid out from the road outwards, and a claim that sends the pack with the cards.
class QZTrophyRoadRewardUI : public TrophyRoadRewardUI {
 public:
  void Setup(Ref<TrophyRoadSO> road, int index) override;
  void UpdateUIImmediately() override;
  void QZClaim();
  Ref<GachaPack> Pack() const { return gachaPack; }

 protected:
  /// Random parts are drawn by the node itself, one card cell for each, so the reward's own cards leave them out.
  GachaCardList MakeCards() const override;
  Routine CRPlayUpdatingUIAnimation(float duration) override;
  void GenerateCardsUI() override;
  bool TryGenerateRandomCardsInfo(Ref<ItemSO> item, float value, RarityType& rarity, int& count) override;

 private:
  ENGINE_TYPE(QZTrophyRoadRewardUI, TrophyRoadRewardUI);

  Ref<Sprite> claimedBGSprite;
  Ref<Sprite> claimableBGSprite;
  Ref<Sprite> lockedBGSprite;
  Ref<Image> leftBoxImg;
  Ref<Image> rightBoxImg;
  Ref<QZTrophyRoadSO> m_QZTrophyRoadSO;
  Ref<GachaPack> gachaPack;
};

}  // namespace qz
