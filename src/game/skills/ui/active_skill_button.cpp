/*
 * Binds a button to the active skill of the local player's robot and keeps its look in step with
 * the skill's state. OnRobotSpawned hands the robot's caster to Initialize, which moves the
 * listeners over; OnLevelStart then shows the button if a caster is bound. From there the caster's
 * events drive UpdateSkillState and UpdateCardQuantity, and a click goes back to the caster as
 * PerformSkill. State changes also feed two analytics trackers, each with its own flags.
 */
#include "game/skills/ui/active_skill_button.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/color_helpers.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/match/match_events.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

namespace {

std::string LowerCase(std::string text) {
  // Taking unsigned char matters: std::tolower is undefined for most negative values, which a
  // plain char can hold for bytes beyond ASCII.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

ENGINE_DESCRIBE(ActiveSkillButton) {
  REQUIRED(m_SkillIconImage);
  REQUIRED(m_SkillReadyImage);
  REQUIRED(m_SkillActiveImage);
  REQUIRED(m_RemainingCooldownText);
  REQUIRED(m_PerformSkillButton);
  FIELD(m_GrayscaleUI);
  FIELD(m_NormalCardQuantityTextColor);
  FIELD(m_ZeroCardQuantityTextColor);
  REQUIRED(m_CardQuantityText);
  ACTION(OnPerformSkillButtonClicked);
}

std::string FormatRemainingCooldown(float seconds) {
  // One decimal at most, as "1.2s" or "3s".
  const float tenths = std::round(seconds * 10.f) / 10.f;
  // Rounding comes before the choice of format: 2.96 becomes 3.0 and reads "3s", not "3.0s", while
  // 1.24 becomes 1.2 and reads "1.2s".
  if (tenths == std::floor(tenths)) return fmt::format("{:.0f}s", tenths);
  return fmt::format("{:.1f}s", tenths);
}

void ActiveSkillButton::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &ActiveSkillButton::OnRobotSpawned);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &ActiveSkillButton::OnLevelStart);
  // Hidden from the start, yet subscribed until OnDestroy, so the events above can still bring it
  // up.
  Hide();
}

void ActiveSkillButton::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this);
}

void ActiveSkillButton::Show() {
  object()->SetActive(true);
  UpdateSkillState();
}

void ActiveSkillButton::Hide() { object()->SetActive(false); }

void ActiveSkillButton::OnLevelStart() {
  if (m_SkillCaster) Show();
}

void ActiveSkillButton::OnRobotSpawned(const EventParams& parameters) {
  const Ref<Scene> scene = Scenes::Active();
  // Leaving here binds no caster, and without one OnLevelStart does not show the button.
  if (scene && scene->name() == "PvP_BossFight") return;
  const Ref<QZRobot> robot = LocalRobotIn(parameters, 0);
  if (!robot || robot->IsPreview() || !robot->ActiveSkillCaster()) return;
  // A respawned robot keeps its caster: binding it again would add its listeners twice.
  if (robot->ActiveSkillCaster() == m_SkillCaster) return;
  Initialize(robot->ActiveSkillCaster());
  const Ref<ActiveSkillSO> skill = m_SkillCaster->GetActiveSkillSO();
  RaiseAnalytics(DesignEvent::SkillUsage_Duel_Equiped, robot, skill);
  RaiseAnalytics(DesignEvent::SkillUsage_Battle_Equiped, robot, skill);
}

void ActiveSkillButton::Initialize(Ref<ActiveSkillCaster> caster) {
  // The old caster must be let go before the member is overwritten, or its events would go on
  // calling this button after it serves another.
  if (m_SkillCaster) {
    m_SkillCaster->onSkillStateChanged.RemoveAll(this);
    m_SkillCaster->onCardQuantityChanged.RemoveAll(this);
  }
  m_SkillCaster = caster;
  const Ref<ActiveSkillSO> skill = caster ? caster->GetActiveSkillSO() : nullptr;
  if (skill) m_SkillIconImage->SetSprite(skill->GetThumbnailImage());
  // Initialize can run again for a new caster; without this removal each run would add a handler,
  // and one click would be handled several times.
  m_PerformSkillButton->onClick.RemoveAll(this);
  m_PerformSkillButton->onClick.Add(this, &ActiveSkillButton::OnPerformSkillButtonClicked);
  if (caster) {
    caster->onSkillStateChanged.Add(this, &ActiveSkillButton::OnSkillStateChanged);
    caster->onCardQuantityChanged.Add(this, &ActiveSkillButton::OnCardQuantityChanged);
  }
  UpdateCardQuantity(skill ? skill->GetNumOfCards() : 0);
  onInitializeCompleted.Raise();
  RaiseAnalytics(LogFirebaseEventCode::SkillAvailable, skill ? LowerCase(skill->GetDisplayName()) : std::string());
}

void ActiveSkillButton::OnPerformSkillButtonClicked() {
  // The button is clickable in the Active state as well, so the caster has the last word on
  // whether the skill may be performed.
  if (m_SkillCaster && m_SkillCaster->IsAbleToPerformSkill()) m_SkillCaster->PerformSkill();
}

void ActiveSkillButton::SetActiveGO(const Ref<SceneObject>& target, bool isActive) {
  if (target && target->IsActiveSelf() != isActive) target->SetActive(isActive);
}

void ActiveSkillButton::UpdateSkillState() {
  if (!m_SkillCaster) return;
  const Ref<ActiveSkillSO> skill = m_SkillCaster->GetActiveSkillSO();
  const SkillState state = m_SkillCaster->skillState();
  const bool noCard = !skill || skill->GetNumOfCards() < 1;
  switch (state) {
    case SkillState::Ready:
      SetButtonInteractble(true, s_WhiteDisabledButton, false);
      break;
    case SkillState::OnCooldown:
      SetButtonInteractble(false, s_DarkDisabledButton, false);
      m_RemainingCooldownText->SetText(FormatRemainingCooldown(m_SkillCaster->remainingCooldown()));
      break;
    case SkillState::Unavailable:
      // Out of cards, the button takes the white tint and is greyed through m_GrayscaleUI instead;
      // unavailable for another reason, it gets the dark tint and no greying.
      SetButtonInteractble(false, noCard ? s_WhiteDisabledButton : s_DarkDisabledButton, noCard);
      break;
    case SkillState::Active:
      SetButtonInteractble(true, s_WhiteDisabledButton, false);
      // The fill is the share of active time left: 3 s of 12 give 0.25. Without a skill there is
      // no duration to divide by, so it shows full.
      m_SkillActiveImage->SetFillAmount(skill ? m_SkillCaster->remainingActiveTime() / skill->activeDuration() : 1.f);
      break;
  }
  SetActiveGO(m_SkillReadyImage->object(), state == SkillState::Ready);
  SetActiveGO(m_SkillActiveImage->object(), state == SkillState::Active);
  SetActiveGO(m_RemainingCooldownText->object(), state == SkillState::OnCooldown);
}

void ActiveSkillButton::SetButtonInteractble(bool isInteractable, Color disabledColor, bool shouldBeGrayscale) {
  if (!IsEqualTo(m_PerformSkillButton->colors().disabled, disabledColor)) {
    ControlColors colors = m_PerformSkillButton->colors();
    colors.disabled = disabledColor;
    m_PerformSkillButton->SetColors(colors);
  }
  if (m_PerformSkillButton->interactable() != isInteractable) m_PerformSkillButton->SetInteractable(isInteractable);
  if (m_GrayscaleUI) m_GrayscaleUI->SetGrayscale(shouldBeGrayscale);
}

void ActiveSkillButton::UpdateCardQuantity(int cardQuantity) {
  m_CardQuantityText->SetColor(cardQuantity < 1 ? m_ZeroCardQuantityTextColor : m_NormalCardQuantityTextColor);
  // Larger counts are capped: 12000 shows as 9999.
  m_CardQuantityText->SetText(fmt::format("{}", std::min(cardQuantity, 9999)));
}

void ActiveSkillButton::OnSkillStateChanged(ValueDataChanged<SkillState> change) {
  UpdateSkillState();
  const Ref<ActiveSkillSO> skill = m_SkillCaster ? m_SkillCaster->GetActiveSkillSO() : nullptr;
  const std::string name = skill ? skill->GetDisplayName() : std::string();
  // The look is already updated; without a name only the tracking is left out.
  if (name.empty()) return;
  const bool used = change.oldValue == SkillState::Ready && change.newValue == SkillState::Active;
  // Only a return from Unavailable counts, so going from cooldown straight to Ready logs nothing.
  const bool readyAgain = change.oldValue == SkillState::Unavailable && change.newValue == SkillState::Ready;
  // One tracker for each service: the first use, then each return to ready after a use and each use after that.
  const auto track = [&](bool& firstUse, bool& readyLogged, auto&& raiseUse, auto&& raiseReady) {
    // The first Ready to Active logs a use and sets firstUse. Unavailable to Ready then logs the
    // return once, and the next Ready to Active clears readyLogged and logs a use. A later use
    // with no logged return before it logs nothing.
    if (used) {
      if (!firstUse) {
        firstUse = true;
        raiseUse();
      }
      if (readyLogged) {
        readyLogged = false;
        raiseUse();
      }
    } else if (readyAgain && firstUse && !readyLogged) {
      readyLogged = true;
      raiseReady();
    }
  };
  track(
      m_ActiveSkillDesignEvent, m_IsAReadySkillDesignEvent,
      [&] { RaiseAnalytics(DesignEvent::SkillTrack, std::string("Used"), name); },
      [&] { RaiseAnalytics(DesignEvent::SkillTrack, std::string("Ready"), name); });
  track(
      m_ActiveSkillFirebaseEvent, m_IsAReadySkillFirebaseEvent,
      [&] { RaiseAnalytics(LogFirebaseEventCode::SkillUse, LowerCase(name)); },
      [&] { RaiseAnalytics(LogFirebaseEventCode::SkillAvailable, LowerCase(name)); });
}

}  // namespace qz
