#pragma once

#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class TrophyRoadArenaBannerUI;
class TrophyRoadArenaSectionUI;
class TrophyRoadFoundInCardsTabUI;
class TrophyRoadRewardUI;

/// One arena's stretch of the trophy road: its banner, a marker for every medal threshold with the reward of its
/// milestone, a tab of the parts found there, and two fills, one up to the best medal count ever and one up to the
/// medals held now. Road positions are measured upwards from the section's bottom.
class TrophyRoadArenaSectionUI : public Component {
 public:
  struct ExpandEventData {
    Ref<TrophyRoadArenaSectionUI> sectionUI;
  };
  struct ShrinkEventData {
    Ref<TrophyRoadArenaSectionUI> sectionUI;
  };

  /// A threshold drawn on the road.
  struct MilestoneUI {
    float PosY() const;
    void SetPosY(float y);
    /// Writes the amount into the marker's text, in plain decimal form.
    void SetRequiredAmount(float amount);

    Ref<UiRect> rectTransform;
    Ref<Text> requiredAmountText;
    float requiredAmount = 0;
    Ref<TrophyRoadRewardUI> rewardUI;
  };

  /// A bar that grows upwards.
  struct Fill {
    float Height() const;
    void SetHeight(float height);

    Ref<Image> fillImage;

    ENGINE_RECORD(Fill);
  };

  virtual float Height() const { return height; }
  virtual void SetHeight(float value) { height = value; }
  virtual float PosY() const;
  virtual void SetPosY(float y);

  virtual void SetExpanding(bool expand);
  /// `index` is the section's place on the road; its neighbours are the sections beside it.
  virtual void Setup(Ref<TrophyRoadSO> road, int index);
  virtual void UpdateLockedViewsImmediately();
  virtual void UpdateUIImmediately();
  virtual Routine CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals);
  virtual Routine CRPlayUpdatingCurrentFillAnimation(float currentMedals);
  virtual bool NeedUpdate(float highestAchievedMedals, float currentMedals) const;
  virtual void UpdateFillsImmediately(float highestAchievedMedals, float currentMedals);
  virtual float GetFillHeightFromMedals(float medals) const;
  virtual void SetupCardsTab();

  const std::vector<TrophyRoadSO::Milestone>* SectionMilestones() const;
  /// Null beyond the ends of the road.
  const TrophyRoadSO::ArenaSection* Section() const { return SectionAt(sectionIndex); }
  const TrophyRoadSO::ArenaSection* LastSection() const { return SectionAt(sectionIndex - 1); }
  const TrophyRoadSO::ArenaSection* NextSection() const { return SectionAt(sectionIndex + 1); }
  int SectionIndex() const { return sectionIndex; }
  Ref<TrophyRoadSO> Road() const { return trophyRoadSO; }
  Ref<UiRect> PointerAnchor() const { return pointerAnchor; }
  const Fill& CurrentFill() const { return currentfill; }
  const Fill& HighestAchievedFill() const { return highestAchievedFill; }
  bool IsCurrentFillFull() const { return currentfill.Height() >= Height(); }
  const std::vector<MilestoneUI>& Milestones() const { return milestoneUIs; }
  Ref<TrophyRoadArenaBannerUI> BannerUI() const { return bannerUI; }
  Ref<TrophyRoadFoundInCardsTabUI> CardsTabUI() const { return cardsTabUI; }
  Ref<Image> DarkLayer() const { return darkLayer; }
  float Spacing() const { return spacing; }

  void Expand() { SetExpanding(true); }
  void Shrink() { SetExpanding(false); }

  Event<ExpandEventData> OnExpand;
  Event<ShrinkEventData> OnShrink;

 protected:
  void OnCreate() override;
  void OnLateFrame() override { FitRewards(); }
  /// Widens the rewards to reach the parts' tab but for `rewardTabGap`, never narrower than authored: a wide screen
  /// would leave a gap beside them. Again only when the section's width changes.
  void FitRewards();
  /// Tweens the fill to the height and waits for it; nothing to wait for when it is there already.
  Routine WaitForFillTween(Fill* fill, float target);
  Tween FillTween(Fill* fill, float target);
  void ClearTweens();
  MilestoneUI& AddMarker(float y, float amount, bool isSectionEnd);
  const TrophyRoadSO::ArenaSection* SectionAt(int index) const;

  float spacing = 240;  ///< Canvas units between markers; also the banner's height.
  Ref<TrophyRoadRewardUI> rewardUIPrefab;
  Ref<SceneObject> upcomingContentLabelPrefab;
  Ref<TrophyRoadArenaBannerUI> bannerUI;
  Ref<UiRect> milestoneBase;
  Ref<UiRect> pointerAnchor;
  Fill fillBackground;
  Fill currentfill;
  Fill highestAchievedFill;
  Ref<TrophyRoadFoundInCardsTabUI> cardsTabUI;
  Ref<UiRect> expandableTab;
  float expandTabWidth = 900;
  float rewardTabGap = 48;  ///< Canvas units between a reward and the parts' tab.
  float authoredRewardWidth = -1;
  float fittedSectionWidth = -1;
  Ref<Image> shrinkTrigger;
  Ref<Image> darkLayer;

  Ref<TrophyRoadSO> trophyRoadSO;
  int sectionIndex = -1;  ///< On the road; the section itself lives in the road asset.
  std::vector<MilestoneUI> milestoneUIs;
  float defaultTabWidth = 0;
  bool isExpanding = false;
  std::vector<Tween> tweens;
  float height = 0;

 private:
  ENGINE_TYPE(TrophyRoadArenaSectionUI, Component);
};

/// The game's section: the arena's colours and pattern, every unlocked section's fills replayed at each opening, and
/// the first time the best medals reach the next arena, the road runs up to it and the new arena is celebrated.
class QZTrophyRoadArenaSectionUI : public TrophyRoadArenaSectionUI {
 public:
  void Setup(Ref<TrophyRoadSO> road, int index) override;
  bool NeedUpdate(float highestAchievedMedals, float currentMedals) const override;
  Routine CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals) override;

  bool IsCompleteSnapNewArena() const { return isCompleteSnapNewArena; }
  void SetCompleteSnapNewArena(bool complete) { isCompleteSnapNewArena = complete; }
  /// Set on the arena that the road has just run up to: it is celebrated when its fill comes.
  void MarkAnnounced() { isAnnounced = true; }
  /// The preference that remembers that the arena after this section was announced.
  std::string AnnouncedKey() const;

 private:
  ENGINE_TYPE(QZTrophyRoadArenaSectionUI, TrophyRoadArenaSectionUI);
  void OnDestroy() override;

  Ref<Image> BGImg;
  Ref<Image> patternImg;
  bool isCompleteSnapNewArena = true;
  bool isAnnounced = false;
  std::vector<Ref<Asset>> ownMaterials;  // Copies made for this section's colours, destroyed with it.
};

}  // namespace qz
