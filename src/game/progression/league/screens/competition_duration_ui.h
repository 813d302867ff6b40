#pragma once

#include "engine/core/date_time.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"
#include "game/progression/league/league_types.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

/// One day of the league's week: passed, today (with its number, or a tick), or to come, linked to the next day.
class CompetitionDurationNodeUI : public Component {
 public:
  void SetStatus(LeagueStatus status, int dayOfWeek, bool showTickIcon);
  /// Moves today's mark on: the node's animation, which ends in its plain look.
  Tween PlayPassedAnimation(LeagueStatus status, int dayOfWeek);
  void DisableLink();
  float GetLinkProgress() const;
  void UpdateLinkProgress(float value);
  float GetPassedLinkMaxWidth() const;
  Ref<UiRect> rectTransform() const;

 private:
  ENGINE_TYPE(CompetitionDurationNodeUI, Component);

  Ref<Image> m_PassedNodeImage;
  Ref<Image> m_PresentNodeImage;
  Ref<Image> m_UpcomingNodeImage;
  Ref<Image> m_PassedLinkImage;
  Ref<Image> m_UpcomingLinkImage;
  Ref<Image> m_TickIconImage;
  Ref<Text> m_DateText;
};

/// The league's week, Monday to Sunday.
class CompetitionDurationUI : public Component {
 public:
  static constexpr int k_DaysInAWeek = 7;

  void GenerateDurationNodeUI(DateTime now);
  void UpdateStatus(DateTime date, bool showTickIcon);
  /// Today's mark leaves yesterday for today, after `delayTime` seconds.
  void PlayPassedAnimation(float delayTime);
  const std::array<Ref<CompetitionDurationNodeUI>, 7>& nodeUIs() const { return m_NodeUIs; }
  /// Monday 1 to Sunday 7.
  static int DayNumber(DateTime date);

 private:
  ENGINE_TYPE(CompetitionDurationUI, Component);
  void OnCreate() override;

  Ref<CompetitionDurationNodeUI> m_DurationNodeUIPrefab;
  Ref<SceneObject> m_DurationNodeContent;
  std::array<Ref<CompetitionDurationNodeUI>, 7> m_NodeUIs;
};

}  // namespace qz
