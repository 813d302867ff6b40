#pragma once

#include <vector>

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/tutorial/tutorial_events.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;

/// One object that the shooter tutorial lifted above its dark layer, and what was done to it.
struct FTUEBockInfo {
  explicit FTUEBockInfo(Ref<SceneObject> object) : Object(std::move(object)) {}

  Ref<SceneObject> Object;
  Ref<engine::Canvas> Canvas;     ///< Added by the blocker; empty when the object had its own.
  bool GraphicRaycaster = false;  ///< The blocker turned on the canvas's hit testing.
  Ref<SceneObject> DarkBackGround;
  qz::BCFTUEBubbleText BCFTUEBubbleText = qz::BCFTUEBubbleText::None;  ///< Of the Block that lifted it.
  // What an object's own canvas was before it was lifted, to be put back.
  bool ownOverridesSorting = false;
  int ownSortingOrder = 0;
  bool ownHitTesting = true;
};

/// The shooter tutorial's blocker on the main screen: a screen that wants one of its objects pressed raises
/// `BCFTUEBlockAction::Block` with it and a hint, and the object is lifted above a dark layer of its own with that
/// hint beside it, until `Unblock` with the same object. Several objects can be lifted at once.
class BCFTUEMainSceneController : public Component {
 public:
  static constexpr int BLOCK_SORTING_ORDER = 99;
  static constexpr int HIGH_LINE_SORTING_ORDER = 9000;

  /// [object, BCFTUEBubbleText]; anything else is ignored.
  void Block(const EventParams& parameters);
  /// [object]; an object that is not lifted is left alone.
  void Unblock(const EventParams& parameters);
  void HandleDarkenUI(FTUEBockInfo& info);

  bool IsBlocked(const Ref<SceneObject>& object) const { return Find(object) != nullptr; }
  size_t BlockedCount() const { return m_FTUEBockInfos.size(); }

 private:
  ENGINE_TYPE(BCFTUEMainSceneController, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void ShowBubble(BCFTUEBubbleText text, bool show);
  FTUEBockInfo* Find(const Ref<SceneObject>& object);
  const FTUEBockInfo* Find(const Ref<SceneObject>& object) const;

  OrderedMap<BCFTUEBubbleText, Ref<CanvasGroupVisibility>> m_BubbleTextCanvasGroupDic;
  Ref<SceneObject> m_DarkenBackgroundPrefab;  ///< A template: a full-screen dark image on its own canvas.
  std::vector<FTUEBockInfo> m_FTUEBockInfos;  ///< In the order they were lifted.
  Ref<SceneObject> m_HolderBackGround;        ///< Parent of the dark layers; the main screen when not set.
};

}  // namespace qz
