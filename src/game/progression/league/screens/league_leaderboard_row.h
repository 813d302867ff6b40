#pragma once

#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"
#include "game/progression/league/league_types.h"

namespace engine {
class Image;
class ScrollView;
class Text;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class LeagueRewardUI;

/// One contestant of the league's standings: rank badge and number, avatar, flag, online dot, name, crowns and what
/// the rank pays.
class LeagueLeaderboardRow : public Component, public PressHandler {
 public:
  void Initialize(std::shared_ptr<LeaguePlayer> player, int rank, const LeagueDivision* division = nullptr);
  /// `division` is the one whose rewards the rank shows; the current one when none is given.
  void UpdateView(int rank, const LeagueDivision* division = nullptr);
  void ScaleUp(Vec2 size, std::function<void()> onCompleted = {});
  void ScaleDown(Vec2 size, std::function<void()> onCompleted = {});
  void FadeOutAndDestroy(float duration);
  std::shared_ptr<LeaguePlayer> player() const { return m_Player; }
  void SetPlayer(std::shared_ptr<LeaguePlayer> player) { m_Player = std::move(player); }
  int playerRank() const { return m_PlayerRank; }
  void SetVisibility(bool visible);
  Ref<UiRect> rectTransform() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  ENGINE_TYPE(LeagueLeaderboardRow, Component);
  Routine Scale(Vec2 size, bool up, std::function<void()> onCompleted);

  Ref<Image> m_PlayerRankIconImage;
  Ref<Text> m_PlayerRankText;
  Ref<Image> m_PlayerAvatarImage;
  Ref<Image> m_NationalFlagImage;
  Ref<SceneObject> m_OnlineStatusImage;
  Ref<SceneObject> m_OfflineStatusImage;
  Ref<Text> m_PlayerNameText;
  Ref<Text> m_NumOfCrownsText;
  Ref<UiGroup> m_CanvasGroup;
  std::vector<Ref<LeagueRewardUI>> m_Rewards;
  int m_PlayerRank = 0;
  std::shared_ptr<LeaguePlayer> m_Player;
};

/// Pins copies of an element of a scrolled list to the list's edges while the element itself is out of view: the
/// promotion line stays in sight.
class AnchoredElementScrollRect : public Component {
 public:
  void UpdateView();
  Ref<UiRect> elementInsideScrollView() const { return m_ElementInsideScrollView; }
  void SetElementInsideScrollView(Ref<UiRect> element) { m_ElementInsideScrollView = std::move(element); }
  Ref<UiRect> elementAtTheTopOrLeft() const { return m_ElementAtTheTopOrLeft; }
  Ref<UiRect> elementAtTheBottomOrRight() const { return m_ElementAtTheBottomOrRight; }

 private:
  ENGINE_TYPE(AnchoredElementScrollRect, Component);
  void OnStart() override;

  Ref<UiRect> m_ElementAtTheTopOrLeft;
  Ref<UiRect> m_ElementAtTheBottomOrRight;
  Ref<UiRect> m_ElementInsideScrollView;
  Ref<ScrollView> m_ScrollRect;
};

}  // namespace qz
