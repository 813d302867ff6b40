/*
 * Declares the singleton that owns the showcase's room and robot. The scene objects, prefab and
 * variables are set from outside, while the last three members are run-time state that showing
 * replaces and hiding leaves alone.
 */
#pragma once

#include <memory>

#include "game/foundation/singleton.h"

namespace qz {

class AIBotInfo;
class GarageModelHandle;
class GarageSO;
class ItemSOVariable;
class PlayerInfoVariable;
class QZ_AIProfile;
class QZChassisSO;
class QZModelRenderer;
class QZRobotStatsSO;

/// The showcase of a transforming robot in a garage room, for the offer that sells both. The main screen steps aside
/// while it shows.
class TransformersManager : public Singleton<TransformersManager> {
 public:
  void ShowTransformerPreview(Ref<GarageSO> garageSO, Ref<QZChassisSO> transformerChassisSO);
  void HideTransformerPreview();
  // Null before the first room is placed, and also when the current room has no model.
  Ref<GarageModelHandle> LoadedGarageModel() const { return _loadedGarageModel; }
  Ref<SceneObject> PreviewTransformer() const { return _previewTransformerGO; }
  // Read from the content root's own switch, so there is no second flag to keep in step.
  bool IsShowing() const { return _contentRoot && _contentRoot->IsActiveSelf(); }

 protected:
  void OnCreateInstance() override;

 private:
  ENGINE_TYPE(TransformersManager, Singleton<TransformersManager>);
  void PlaceRoom(const Ref<GarageSO>& garageSO);
  void BuildRobot(const Ref<QZChassisSO>& chassis);

  Ref<SceneObject> _transformerHolder;
  Ref<SceneObject> _contentRoot;
  Ref<QZModelRenderer> _modelRenderer;
  // Shared with the bot info made for each robot, not copied for it.
  std::shared_ptr<AIBotInfo> _placeHolderBotInfo;
  Ref<QZ_AIProfile> _placeHolderAIProfile;
  Ref<ItemSOVariable> _transformerChassisPreview;
  Ref<QZRobotStatsSO> _transformerRobotStatsSO;
  Ref<PlayerInfoVariable> _selectInfoTransformerVariable;
  // The room last placed; compared with the next one to avoid loading the same model again.
  Ref<GarageSO> _currentGarageSO;
  Ref<GarageModelHandle> _loadedGarageModel;
  Ref<SceneObject> _previewTransformerGO;
};

}  // namespace qz
