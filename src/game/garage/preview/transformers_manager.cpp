/*
 * Stages a robot in a garage room under one content root that is switched on and off. Showing
 * places the room, builds the robot and then turns the root on; hiding only turns it off. The room
 * is kept between showings and replaced when another is asked for, while the robot is built anew
 * each time.
 */
#include "game/garage/preview/transformers_manager.h"

#include "engine/scene/instantiate.h"
#include "game/ai/qz_ai_profile.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/garage/rooms/garage_model_handle.h"
#include "game/garage/rooms/garage_so.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/prematch/preview/qz_model_renderer.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(TransformersManager) {
  REQUIRED(_transformerHolder);
  REQUIRED(_contentRoot);
  REQUIRED(_modelRenderer);
  FIELD(_placeHolderBotInfo);
  FIELD(_placeHolderAIProfile);
  REQUIRED(_transformerChassisPreview);
  REQUIRED(_transformerRobotStatsSO);
  REQUIRED(_selectInfoTransformerVariable);
}

void TransformersManager::OnCreateInstance() { HideTransformerPreview(); }

void TransformersManager::ShowTransformerPreview(Ref<GarageSO> garageSO, Ref<QZChassisSO> transformerChassisSO) {
  GameEventHandler::Invoke(TransformerPreviewEvent::OnPreviewShowed);
  PlaceRoom(garageSO);
  BuildRobot(transformerChassisSO);
  // Turned on last, so the old room and robot are not seen while they are being replaced.
  _contentRoot->SetActive(true);
}

void TransformersManager::PlaceRoom(const Ref<GarageSO>& garageSO) {
  // A null room or the one already standing changes nothing: showing room A twice loads its model
  // once.
  if (!garageSO || garageSO == _currentGarageSO) return;
  if (_loadedGarageModel) DestroyNow(_loadedGarageModel->object());
  _currentGarageSO = garageSO;
  _loadedGarageModel = garageSO->Room() ? Instantiate(garageSO->Room(), _contentRoot) : nullptr;
}

void TransformersManager::BuildRobot(const Ref<QZChassisSO>& chassis) {
  // The old robot goes even when no chassis is given, which leaves the room empty.
  if (_previewTransformerGO) DestroyNow(_previewTransformerGO);
  _previewTransformerGO = nullptr;
  if (!chassis) return;
  _transformerChassisPreview->SetValue(chassis);
  // The chassis and the info are both set before the renderer is handed the info and builds.
  _selectInfoTransformerVariable->SetValue(
      std::make_shared<QZBotInfo>(_placeHolderBotInfo, _transformerRobotStatsSO, _placeHolderAIProfile));
  const Ref<QZModelRenderer> robot = Instantiate(_modelRenderer, _transformerHolder);
  robot->SetInfo(_selectInfoTransformerVariable);
  // The transform is reset so that the robot stands exactly at its holder.
  robot->object()->SetLocalPosition(Vec3(0.f));
  robot->object()->SetLocalRotation(kNoRotation);
  robot->object()->SetLocalScale(Vec3(1.f));
  robot->BuildRobot(false);
  _previewTransformerGO = robot->object();
}

void TransformersManager::HideTransformerPreview() {
  GameEventHandler::Invoke(TransformerPreviewEvent::OnPreviewHiden);
  _contentRoot->SetActive(false);
}

}  // namespace qz
