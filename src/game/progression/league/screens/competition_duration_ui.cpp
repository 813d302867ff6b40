/*
 * Draws the week as a strip of seven day nodes, Monday first, and animates the passage from
 * yesterday to today. The strip turns a date into a day number from 1 to 7, derives each node's
 * status from it and pushes that to the node, which stores no status of its own. An animation puts
 * its node in a starting state, plays, and ends in SetStatus, so the settled look is defined in
 * one place. Nodes must have been generated before the strip is updated or animated.
 */
#include "game/progression/league/screens/competition_duration_ui.h"

#include "engine/scene/instantiate.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/progression/league/league_data_so.h"

namespace qz {

ENGINE_DESCRIBE(CompetitionDurationNodeUI) {
  REQUIRED(m_PassedNodeImage);
  REQUIRED(m_PresentNodeImage);
  REQUIRED(m_UpcomingNodeImage);
  REQUIRED(m_PassedLinkImage);
  REQUIRED(m_UpcomingLinkImage);
  REQUIRED(m_TickIconImage);
  REQUIRED(m_DateText);
}

ENGINE_DESCRIBE(CompetitionDurationUI) {
  REQUIRED(m_DurationNodeUIPrefab);
  REQUIRED(m_DurationNodeContent);
}

namespace {

void Play(EnumValue sound) {
  if (const auto sounds = SoundManager::Instance()) sounds->PlaySFX(sound, 1.f);
}

// Nodes count from 0 and days from 1, hence the shift: node 0 is Monday, day 1.
LeagueStatus StatusOf(int node, int day) { return LeagueDataSO::GetStatus(node + 1, day); }

}  // namespace

Ref<UiRect> CompetitionDurationNodeUI::rectTransform() const { return UiRect::Of(object()); }

// Today's link still shows as upcoming; it turns to passed only with its day. The number, tick and
// scale are set only for the present day, so the strip can hand today's number to every node and
// the others ignore it.
void CompetitionDurationNodeUI::SetStatus(LeagueStatus status, int dayOfWeek, bool showTickIcon) {
  m_PassedNodeImage->object()->SetActive(status == LeagueStatus::Passed);
  m_PassedLinkImage->object()->SetActive(status == LeagueStatus::Passed);
  m_PresentNodeImage->object()->SetActive(status == LeagueStatus::Present);
  m_UpcomingNodeImage->object()->SetActive(status == LeagueStatus::Upcoming);
  m_UpcomingLinkImage->object()->SetActive(status != LeagueStatus::Passed);
  if (status != LeagueStatus::Present) return;
  m_DateText->SetText(std::to_string(dayOfWeek));
  m_DateText->object()->SetActive(!showTickIcon);
  m_TickIconImage->object()->SetActive(showTickIcon);
  // The passed animation shrinks this mark to 0, so it has to be restored before the node can show
  // as present again.
  m_PresentNodeImage->object()->SetLocalScale(Vec3(1));
}

// The starting state is set at once, before the tween moves. Opening today takes 0.5 s. Closing a
// day takes 1 s: the present mark shrinks until 0.5 s, the passed mark's punch runs from 0.35 to
// 0.5 s within that, and the link fills from 0.5 to 1 s. An upcoming status has nothing to play
// and only settles.
Tween CompetitionDurationNodeUI::PlayPassedAnimation(LeagueStatus status, int dayOfWeek) {
  auto sequence = tween::Sequence(object());
  const Ref<SceneObject> present = m_PresentNodeImage->object();
  if (status == LeagueStatus::Present) {
    // The upcoming mark stays on while today's grows from nothing, so the node is not blank
    // meanwhile; SetStatus turns it off at the end.
    m_UpcomingNodeImage->object()->SetActive(true);
    present->SetActive(true);
    present->SetLocalScale(Vec3(0));
    m_DateText->SetText(std::to_string(dayOfWeek));
    sequence.Append(tween::Scale(present, 1.f, 0.5f).Ease(Ease::OutBack).OnStart(this, [] { Play(QZSFX::UINewWeek); }));
  } else if (status == LeagueStatus::Passed) {
    m_UpcomingNodeImage->object()->SetActive(false);
    for (const auto& on :
         {m_UpcomingLinkImage, m_PassedNodeImage, m_PassedLinkImage, m_PresentNodeImage, m_TickIconImage}) {
      on->object()->SetActive(true);
    }
    m_PassedNodeImage->object()->SetLocalScale(Vec3(1));
    present->SetLocalScale(Vec3(1));
    m_DateText->object()->SetActive(false);
    // Must come before the link's tween is built, as that reads the current progress for its
    // starting value: a link left full would run from 1 to 1 and not move.
    UpdateLinkProgress(0);
    sequence.Append(
        tween::Scale(present, 0.f, 0.5f).Ease(Ease::InOutBack).OnStart(this, [] { Play(QZSFX::UIProgressBarUp); }));
    sequence.Insert(0.35f, tween::PunchScale(m_PassedNodeImage->object(), Vec3(-0.1f), 0.15f, 10, 1.f));
    sequence.Append(tween::Value(object(), GetLinkProgress(), 1.f, 0.5f, [this](float v) { UpdateLinkProgress(v); }));
  }
  sequence.OnComplete(this, [this, status, dayOfWeek] { SetStatus(status, dayOfWeek, false); });
  return sequence;
}

// Disables the images and not their objects: SetStatus keeps switching the objects on and off, and
// would bring the link back.
void CompetitionDurationNodeUI::DisableLink() {
  m_PassedLinkImage->SetEnabled(false);
  m_UpcomingLinkImage->SetEnabled(false);
}

// The width of a full link: the share of the node spanned by its anchors. A node 100 wide with
// anchors from 0 to 1 gives 100.
float CompetitionDurationNodeUI::GetPassedLinkMaxWidth() const {
  const Ref<UiRect> link = m_PassedLinkImage->rect();
  return rectTransform()->width() * std::abs(link->anchorMax().x - link->anchorMin().x);
}

// The size delta is what the link lacks of its full width: -75 out of 100 reads as 0.25. A node
// without width reports 0, which also avoids dividing by zero.
float CompetitionDurationNodeUI::GetLinkProgress() const {
  const float most = GetPassedLinkMaxWidth();
  if (most == 0) return 0;
  return std::clamp((most + m_PassedLinkImage->rect()->sizeDelta().x) / most, 0.f, 1.f);
}

// The inverse of GetLinkProgress. For 0.25 of a width of 100 the delta is -75 and the position
// moves by -37.5; with a centred pivot that half shift holds the left edge still, so the link
// grows rightwards.
void CompetitionDurationNodeUI::UpdateLinkProgress(float value) {
  const float most = GetPassedLinkMaxWidth();
  const float delta = std::clamp(value, 0.f, 1.f) * most - most;
  const Ref<UiRect> link = m_PassedLinkImage->rect();
  link->SetSizeDelta({delta, link->sizeDelta().y});
  link->SetAnchoredPosition({delta * 0.5f, link->anchoredPosition().y});
}

// Moves Sunday from the start of the week to its end, so that days run from Monday 1 to Sunday 7
// and match the nodes' order.
int CompetitionDurationUI::DayNumber(DateTime date) {
  const int weekday = static_cast<int>(date.Weekday());  // Sunday 0.
  return weekday == 0 ? 7 : weekday;
}

void CompetitionDurationUI::OnCreate() { GenerateDurationNodeUI(LeagueDataSO::GetCurrentTime()); }

// Meant to run once: it adds seven nodes without removing earlier ones.
void CompetitionDurationUI::GenerateDurationNodeUI(DateTime now) {
  const int day = DayNumber(now);
  for (int i = 0; i < k_DaysInAWeek; ++i) {
    const Ref<CompetitionDurationNodeUI> node = Instantiate(m_DurationNodeUIPrefab, m_DurationNodeContent);
    // Sunday has no following day to be linked to.
    if (i == k_DaysInAWeek - 1) node->DisableLink();
    node->SetStatus(StatusOf(i, day), day, false);
    m_NodeUIs[i] = node;
  }
}

void CompetitionDurationUI::UpdateStatus(DateTime date, bool showTickIcon) {
  if (m_DurationNodeContent->ChildCount() == 0) return;
  const int day = DayNumber(date);
  for (int i = 0; i < k_DaysInAWeek; ++i) {
    if (m_NodeUIs[i]) m_NodeUIs[i]->SetStatus(StatusOf(i, day), day, showTickIcon);
  }
}

// On a Wednesday, day 3, yesterday is node 1 and today node 2. Monday has to leave early, since
// its yesterday would be index -1.
void CompetitionDurationUI::PlayPassedAnimation(float delayTime) {
  if (m_DurationNodeContent->ChildCount() == 0) return;
  const int day = DayNumber(LeagueDataSO::GetCurrentTime());
  // A Monday has no yesterday in the week: today's mark is only set.
  if (day == 1) return UpdateStatus(LeagueDataSO::GetCurrentTime(), false);
  const auto& yesterday = m_NodeUIs[day - 2];
  const auto& today = m_NodeUIs[day - 1];
  // Yesterday is put back to a ticked present day whatever the strip showed, so during the delay
  // it appears completed and then has a mark to close.
  yesterday->SetStatus(LeagueStatus::Present, day - 1, true);
  // Yesterday's mark closes (1 s), then today's opens (0.5 s), then the strip settles on today.
  After(delayTime, [yesterday, day] { yesterday->PlayPassedAnimation(LeagueStatus::Passed, day - 1); });
  After(delayTime + 1.f, [today, day] { today->PlayPassedAnimation(LeagueStatus::Present, day); });
  // Today's opening ends 1.5 s after the delay, which leaves 0.1 s of margin before the whole
  // strip is reset. The time is read afresh, so the strip settles on the day it is by then.
  After(delayTime + 1.6f, [this] { UpdateStatus(LeagueDataSO::GetCurrentTime(), false); });
}

}  // namespace qz
