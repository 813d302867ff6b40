#pragma once

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/progression/league/league_types.h"

namespace engine {
class Button;
class Image;
class Text;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class LeagueRewardUI;
class VORoviBase;
class VORoviSequence;

/// A division's card: badge, name, players and the best reward, framed when current and dimmed once passed.
class DivisionUI : public Component {
 public:
  void Initialize(const LeagueDivision& division, LeagueStatus status);
  void UpdateStatus(LeagueStatus status);
  void FadeOut(float duration);
  void FadeIn(float duration);
  Ref<UiRect> rectTransform() const;
  Ref<VORoviBase> visibilityAnim() const { return m_VisibilityAnim; }
  Ref<UiRect> selectionFrameRectTransform() const;
  Ref<Image> iconImage() const { return m_IconImage; }

 private:
  ENGINE_TYPE(DivisionUI, Component);

  Ref<SceneObject> m_FrameOutline;
  Ref<SceneObject> m_PassedPanelGO;
  Ref<Image> m_IconImage;
  Ref<Text> m_NameText;
  Ref<Text> m_PlayerPoolCountText;
  Ref<LeagueRewardUI> m_RewardUI;
  Ref<VORoviBase> m_VisibilityAnim;
  Ref<UiGroup> m_CanvasGroup;
};

class CompetitionDurationUI;

/// The ladder of divisions, the current one framed, over the week's day strip.
class LeagueDivisionUI : public ComposeCanvasElementVisibilityController {
 public:
  /// One card per division, in ladder order, with its status against the current division.
  static std::vector<Ref<DivisionUI>> GenerateDivisionUI(Ref<DivisionUI> divisionUIPrefab, Ref<SceneObject> container,
                                                         const std::function<void(Ref<DivisionUI>)>& onCreated);
  void GenerateDivisionUI(bool isForceRegenerate);
  void UpdateView();
  void UpdateView(int currentDivisionIndex);
  static std::string GetDivisionID();

 private:
  ENGINE_TYPE(LeagueDivisionUI, ComposeCanvasElementVisibilityController);
  void OnStart() override;
  void OnDestroy() override;
  void OnInfo();
  void OnClose();

  Ref<DivisionUI> m_DivisionUIPrefab;
  Ref<SceneObject> m_DivisionContainer;
  Ref<VORoviSequence> m_AnimSequence;
  Ref<Button> m_CloseButton;
  Ref<Button> m_InfoButton;
  Ref<CompetitionDurationUI> m_CompetitionDurationUI;
  std::vector<Ref<DivisionUI>> m_DivisionUIs;
};

}  // namespace qz
