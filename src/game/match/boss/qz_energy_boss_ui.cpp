/*
 * When a match starts, takes consumeEnergy from the energy module of the equipped chassis,
 * provided the chassis is special and has energy left.
 */
#include "game/match/boss/qz_energy_boss_ui.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/garage/gear_saver.h"
#include "game/items/item_variables.h"
#include "game/items/modules/energy_item_module.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(QZEnergyBossUI) { FIELD(consumeEnergy); }

void QZEnergyBossUI::OnCreateInstance() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &QZEnergyBossUI::OnMatchStarted);
}

void QZEnergyBossUI::OnMatchStarted() {
  const auto saver = GearSaver::Instance();
  // A missing saver, a missing variable and a value that is not a QZChassisSO all end as null, so
  // the one test below covers them.
  const auto chassis = saver && saver->chassisSO ? saver->chassisSO->value().As<QZChassisSO>() : nullptr;
  if (!chassis || !chassis->IsSpecial) return;
  // A special body without energy (the transformer) simply has none to spend.
  const auto energy = chassis->GetModule<EnergyItemModule>();
  // Leaving here only skips the spending and its log line; the match start itself is not held
  // back.
  if (!energy || energy->IsOutOfEnergy()) return;
  energy->ConsumeEnergy(consumeEnergy);
  LogInfo("({}) - Energy Consume: {}", chassis->GetDisplayName(), consumeEnergy);
}

}  // namespace qz
