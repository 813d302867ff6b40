/*
 * Turns the shooter mode's game events into analytics reports. Two tables map event codes, by
 * position, to methods of the emitter: plain ones for the tutorial's steps and parameter-taking
 * ones for the design events, with a single progression handler bound apart. Subscribe adds them
 * when the component is created and takes the same ones off when it is destroyed. A raised event
 * reaches its method, which reads its parameters by position, adds the arena number where the
 * report wants one, and passes everything to QZAnalyticsEvents together with the current manager.
 */
#include "game/analytics/shooter/bc_analytics_emitter.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/shooter_families.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_part_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

// Five of the six parameter handlers put the arena in their reports, and Arena reads it from this
// variable alone.
ENGINE_DESCRIBE(BCAnalyticsEmitter) { REQUIRED(m_CurrentHighestArenaVariable); }

namespace {

using Plain = void (BCAnalyticsEmitter::*)();
using Handler = void (BCAnalyticsEmitter::*)(const EventParams&);

// In the order of the codes, from 0.
constexpr std::array<Plain, 20> kSteps{
    &BCAnalyticsEmitter::StartMovement,
    &BCAnalyticsEmitter::EndMovement,
    &BCAnalyticsEmitter::StartCombat,
    &BCAnalyticsEmitter::EndCombat,
    &BCAnalyticsEmitter::StartFirstMatch,
    &BCAnalyticsEmitter::EndFirstMatch,
    &BCAnalyticsEmitter::StartInFirstMatch,
    &BCAnalyticsEmitter::EndInFirstMatch,
    &BCAnalyticsEmitter::StartOpenBuildUI,
    &BCAnalyticsEmitter::EndOpenBuildUI,
    &BCAnalyticsEmitter::StartOpenInfoPopup,
    &BCAnalyticsEmitter::EndOpenInfoPopup,
    &BCAnalyticsEmitter::StartClickUpgrade,
    &BCAnalyticsEmitter::EndClickUpgrade,
    &BCAnalyticsEmitter::Start2ndMatch,
    &BCAnalyticsEmitter::End2ndMatch,
    &BCAnalyticsEmitter::StartNewWeapon_OpenBuildUI,
    &BCAnalyticsEmitter::EndNewWeapon_OpenBuildUI,
    &BCAnalyticsEmitter::StartNewWeapon_Equip,
    &BCAnalyticsEmitter::EndNewWeapon_Equip,
};
// Indexed like kSteps, but by BCDesignEvent. A reordered entry would still compile, since the
// signatures are alike, and would hand a method parameters that were laid out for another.
constexpr std::array<Handler, 5> kDesign{&BCAnalyticsEmitter::TeamDeathMatchStatsSurrender,
                                         &BCAnalyticsEmitter::TeamDeathMatchStats, &BCAnalyticsEmitter::BCUpgrade,
                                         &BCAnalyticsEmitter::UnlockNewItem, &BCAnalyticsEmitter::PlayWithUnequipped};

}  // namespace

// Asked for anew at each report, so the emitter keeps no reference to a manager.
Ref<QZAnalyticsManager> BCAnalyticsEmitter::m_AnalyticsManager() const { return QZAnalyticsManager::Instance(); }

// The handlers are registered with this object, so OnDestroy must mirror the adding; otherwise
// entries for a destroyed emitter would stay behind.
void BCAnalyticsEmitter::OnCreate() { Subscribe(true); }
void BCAnalyticsEmitter::OnDestroy() { Subscribe(false); }

// One walk serves both directions, so a table entry that is added here is also removed.
void BCAnalyticsEmitter::Subscribe(bool listen) {
  for (int i = 0; i < static_cast<int>(kSteps.size()); ++i) {
    // The index becomes the code: 9 is bound to EndOpenBuildUI, which reports state 1 of "Upgrade"
    // with the step "OpenBuildUI". Even codes start a step and odd ones complete it.
    const EnumValue code(EnumInfoOf<BCLogFTUEEventCode>(), i);
    if (listen) {
      GameEventHandler::AddActionEvent(code, this, kSteps[i]);
    } else {
      GameEventHandler::RemoveActionEvent(code, this, kSteps[i]);
    }
  }
  for (int i = 0; i < static_cast<int>(kDesign.size()); ++i) {
    // The code carries its enum's info beside the number, which tells design code 0 from tutorial
    // code 0.
    const EnumValue code(EnumInfoOf<BCDesignEvent>(), i);
    if (listen) {
      GameEventHandler::AddActionEvent(code, this, kDesign[i]);
    } else {
      GameEventHandler::RemoveActionEvent(code, this, kDesign[i]);
    }
  }
  const Handler progression = &BCAnalyticsEmitter::TeamDeathmatchProgression;
  if (listen) {
    GameEventHandler::AddActionEvent(BCProgressionEvent::TeamDeathmatch, this, progression);
  } else {
    GameEventHandler::RemoveActionEvent(BCProgressionEvent::TeamDeathmatch, this, progression);
  }
}

int BCAnalyticsEmitter::Arena() const { return EmitterContext::ArenaNumber(m_CurrentHighestArenaVariable); }

void BCAnalyticsEmitter::Step(int state, const char* type, const char* step) {
  QZAnalyticsEvents::FTUEEvent::LogFTUEEvent(m_AnalyticsManager(), state, type, step);
}

void BCAnalyticsEmitter::StartMovement() { Step(BCFTUEProgressState::Start, BCFTUEType::Movement); }
void BCAnalyticsEmitter::EndMovement() { Step(BCFTUEProgressState::Completed, BCFTUEType::Movement); }
void BCAnalyticsEmitter::StartCombat() { Step(BCFTUEProgressState::Start, BCFTUEType::Combat); }
void BCAnalyticsEmitter::EndCombat() { Step(BCFTUEProgressState::Completed, BCFTUEType::Combat); }
void BCAnalyticsEmitter::StartFirstMatch() { Step(BCFTUEProgressState::Start, BCFTUEType::StartFirstMatch); }
// The type stays StartFirstMatch for the end as well; the state alone tells the two reports apart.
void BCAnalyticsEmitter::EndFirstMatch() { Step(BCFTUEProgressState::Completed, BCFTUEType::StartFirstMatch); }
void BCAnalyticsEmitter::StartInFirstMatch() { Step(BCFTUEProgressState::Start, BCFTUEType::InFirstMatch); }
void BCAnalyticsEmitter::EndInFirstMatch() { Step(BCFTUEProgressState::Completed, BCFTUEType::InFirstMatch); }
void BCAnalyticsEmitter::StartOpenBuildUI() {
  Step(BCFTUEProgressState::Start, BCFTUEType::Upgrade, BCFTUEStep::OpenBuildUI);
}
void BCAnalyticsEmitter::EndOpenBuildUI() {
  Step(BCFTUEProgressState::Completed, BCFTUEType::Upgrade, BCFTUEStep::OpenBuildUI);
}
void BCAnalyticsEmitter::StartOpenInfoPopup() {
  Step(BCFTUEProgressState::Start, BCFTUEType::Upgrade, BCFTUEStep::OpenInfoPopup);
}
void BCAnalyticsEmitter::EndOpenInfoPopup() {
  Step(BCFTUEProgressState::Completed, BCFTUEType::Upgrade, BCFTUEStep::OpenInfoPopup);
}
void BCAnalyticsEmitter::StartClickUpgrade() {
  Step(BCFTUEProgressState::Start, BCFTUEType::Upgrade, BCFTUEStep::ClickUpgrade);
}
void BCAnalyticsEmitter::EndClickUpgrade() {
  Step(BCFTUEProgressState::Completed, BCFTUEType::Upgrade, BCFTUEStep::ClickUpgrade);
}
void BCAnalyticsEmitter::Start2ndMatch() { Step(BCFTUEProgressState::Start, BCFTUEType::Start2ndMatch); }
void BCAnalyticsEmitter::End2ndMatch() { Step(BCFTUEProgressState::Completed, BCFTUEType::Start2ndMatch); }
// The step name is shared with StartOpenBuildUI, so the type is what separates the two in the
// reports.
void BCAnalyticsEmitter::StartNewWeapon_OpenBuildUI() {
  Step(BCFTUEProgressState::Start, BCFTUEType::NewWeapon, BCFTUEStep::OpenBuildUI);
}
void BCAnalyticsEmitter::EndNewWeapon_OpenBuildUI() {
  Step(BCFTUEProgressState::Completed, BCFTUEType::NewWeapon, BCFTUEStep::OpenBuildUI);
}
void BCAnalyticsEmitter::StartNewWeapon_Equip() {
  Step(BCFTUEProgressState::Start, BCFTUEType::NewWeapon, BCFTUEStep::Equip);
}
void BCAnalyticsEmitter::EndNewWeapon_Equip() {
  Step(BCFTUEProgressState::Completed, BCFTUEType::NewWeapon, BCFTUEStep::Equip);
}

// An event raised without parameters is dropped, here and in the handlers below, because the
// values are read by position.
void BCAnalyticsEmitter::TeamDeathMatchStatsSurrender(const EventParams& p) {
  if (p.empty()) return;
  QZAnalyticsEvents::BCDesignEvent::TeamDeathMatchSurrender(m_AnalyticsManager(), Arena(), p.Get<int>(0),
                                                            p.Get<int>(1));
}

// Expects the status, six figures in pairs of user and team, and the number of matches last. After
// the status, 3, 10, 1, 4, 2, 8 and 5 become six reports: kills 3 and 10, assists 1 and 4, deaths
// 2 and 8, each with 5 matches.
void BCAnalyticsEmitter::TeamDeathMatchStats(const EventParams& p) {
  if (p.empty()) return;
  using QZAnalyticsEvents::BCDesignEvent;
  // In this method BCDesignEvent names the reporting functions; in Subscribe the same name is the
  // enum of codes.
  const std::string status = p.Get<std::string>(0);
  // Read once, so that the six reports carry the same arena.
  const int arena = Arena();
  const int matches = p.Get<int>(7);
  const auto manager = m_AnalyticsManager();
  BCDesignEvent::TeamDeathMatchUserKillCount(manager, status, arena, p.Get<int>(1), matches);
  BCDesignEvent::TeamDeathMatchTeamKillCount(manager, status, arena, p.Get<int>(2), matches);
  BCDesignEvent::TeamDeathMatchUserAssistCount(manager, status, arena, p.Get<int>(3), matches);
  BCDesignEvent::TeamDeathMatchTeamAssistCount(manager, status, arena, p.Get<int>(4), matches);
  BCDesignEvent::TeamDeathMatchUserDeathCount(manager, status, arena, p.Get<int>(5), matches);
  BCDesignEvent::TeamDeathMatchTeamDeathCount(manager, status, arena, p.Get<int>(6), matches);
}

// The part sits at 1, between a text and a number, whereas UnlockNewItem finds it at 0.
void BCAnalyticsEmitter::BCUpgrade(const EventParams& p) {
  if (p.empty()) return;
  const Ref<QZPartSO> part = p.Get<Ref<QZPartSO>>(1);
  QZAnalyticsEvents::BCDesignEvent::BCUpgrade(m_AnalyticsManager(), p.Get<std::string>(0), part->GetInternalName(),
                                              Arena(), p.Get<int>(2));
}

// The part is the one parameter read; its type and its internal name are both taken from it.
void BCAnalyticsEmitter::UnlockNewItem(const EventParams& p) {
  if (p.empty()) return;
  const Ref<QZPartSO> part = p.Get<Ref<QZPartSO>>(0);
  QZAnalyticsEvents::BCDesignEvent::UnlockNewItem(m_AnalyticsManager(), Arena(), EnumName(part->PartType()),
                                                  part->GetInternalName());
}

// The one parameter handler whose report has no arena.
void BCAnalyticsEmitter::PlayWithUnequipped(const EventParams& p) {
  if (p.empty()) return;
  QZAnalyticsEvents::BCDesignEvent::PlayWithUnequippedSlot(m_AnalyticsManager(), p.Get<int>(0));
}

void BCAnalyticsEmitter::TeamDeathmatchProgression(const EventParams& p) {
  if (p.empty()) return;
  QZAnalyticsEvents::BCProgressionEvent::TeamDeathmatch(m_AnalyticsManager(), p.Get<std::string>(0), Arena(),
                                                        p.Get<int>(1), p.Get<int>(2));
}

}  // namespace qz
