/*
 * Lifts UI objects above a dark layer for a tutorial hint and puts them back afterwards, driven by
 * the Block and Unblock events. Block keeps one record per object and passes it to HandleDarkenUI,
 * which writes into that record what it added or changed. Unblock takes the record out and uses it
 * to undo the lift. The records are the state all these steps share.
 */
#include "game/tutorial/shooter/bc_ftue_main_scene_controller.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/home/shell/main_screen_ui.h"

namespace qz {

ENGINE_DESCRIBE(BCFTUEMainSceneController) {
  FIELD(m_BubbleTextCanvasGroupDic);
  REQUIRED(m_DarkenBackgroundPrefab);
  FIELD(m_HolderBackGround);
}

void BCFTUEMainSceneController::OnCreate() {
  GameEventHandler::AddActionEvent(BCFTUEBlockAction::Block, this, &BCFTUEMainSceneController::Block);
  GameEventHandler::AddActionEvent(BCFTUEBlockAction::Unblock, this, &BCFTUEMainSceneController::Unblock);
}

void BCFTUEMainSceneController::OnDestroy() {
  // Removal goes by event and receiver, matching the two registrations in OnCreate, so no later
  // event reaches a destroyed component.
  GameEventHandler::RemoveActionEvent(BCFTUEBlockAction::Block, this);
  GameEventHandler::RemoveActionEvent(BCFTUEBlockAction::Unblock, this);
}

// The pointer leads into the vector, so it holds only until a record is added or erased.
FTUEBockInfo* BCFTUEMainSceneController::Find(const Ref<SceneObject>& object) {
  const auto it = std::ranges::find(m_FTUEBockInfos, object, &FTUEBockInfo::Object);
  return it == m_FTUEBockInfos.end() ? nullptr : &*it;
}

const FTUEBockInfo* BCFTUEMainSceneController::Find(const Ref<SceneObject>& object) const {
  return const_cast<BCFTUEMainSceneController*>(this)->Find(object);
}

void BCFTUEMainSceneController::ShowBubble(BCFTUEBubbleText text, bool show) {
  if (text == BCFTUEBubbleText::None) return;
  const Ref<CanvasGroupVisibility>* panel = m_BubbleTextCanvasGroupDic.Find(text);
  // The table may lack the text or hold an empty reference for it; the object is then lifted
  // without a bubble.
  if (!panel || !*panel) return;
  if (show) {
    (*panel)->Show();
  } else {
    (*panel)->Hide();
  }
}

void BCFTUEMainSceneController::Block(const EventParams& parameters) {
  const Ref<SceneObject> object = parameters.Find<SceneObject>(0);
  const auto text = parameters.TryGet<BCFTUEBubbleText>(1);
  if (!object || !text) return;
  ShowBubble(*text, true);
  FTUEBockInfo* info = Find(object);
  if (!info) {
    // Only an object that is not yet lifted gets a record, so repeated Blocks don't stack up and
    // one Unblock is enough.
    info = &m_FTUEBockInfos.emplace_back(object);
    info->BCFTUEBubbleText = *text;
  }
  HandleDarkenUI(*info);
}

void BCFTUEMainSceneController::HandleDarkenUI(FTUEBockInfo& info) {
  if (!info.Object) return;
  // The dark layer stays in the record once made, so its absence marks the first lift. On a
  // repeated Block the canvas already has order 9000, which must not be saved as the object's own.
  const bool firstLift = !info.DarkBackGround;
  Ref<Canvas> canvas = info.Object->Get<Canvas>();
  if (!canvas) {
    canvas = info.Object->Add<Canvas>();
    canvas->SetHitTesting(false);  // turned on below, as the lifted object must stay pressable
    info.Canvas = canvas;
  } else if (firstLift && !info.Canvas) {
    // An object with a canvas of its own is lifted too, and gets it back as it was.
    info.ownOverridesSorting = canvas->overridesSorting();
    info.ownSortingOrder = canvas->sortingOrder();
    info.ownHitTesting = canvas->hitTesting();
  }
  // A canvas added above arrives here with hit testing off, so it is switched on and flagged; an
  // own canvas that already takes hits leaves the flag false.
  if (!canvas->hitTesting()) {
    canvas->SetHitTesting(true);
    info.GraphicRaycaster = true;
  }
  if (!info.DarkBackGround) {
    Ref<SceneObject> holder = m_HolderBackGround;
    if (!holder) {
      if (const auto screen = MainScreenUI::Instance()) holder = screen->object();
    }
    info.DarkBackGround = Instantiate(m_DarkenBackgroundPrefab, holder);
    // Every dark layer gets order 99 and every lifted object 9000, so one object's layer doesn't
    // cover another lifted object.
    if (const auto dark = info.DarkBackGround->Get<Canvas>()) {
      dark->SetOverridesSorting(true);
      dark->SetSortingOrder(BLOCK_SORTING_ORDER);
    }
  }
  canvas->SetOverridesSorting(true);
  canvas->SetSortingOrder(HIGH_LINE_SORTING_ORDER);
}

void BCFTUEMainSceneController::Unblock(const EventParams& parameters) {
  const Ref<SceneObject> object = parameters.Find<SceneObject>(0);
  if (!object) return;
  const auto it = std::ranges::find(m_FTUEBockInfos, object, &FTUEBockInfo::Object);
  if (it == m_FTUEBockInfos.end()) return;
  // The record is moved out first because erasing invalidates the iterator, while the undo steps
  // below still need its contents.
  FTUEBockInfo info = std::move(*it);
  m_FTUEBockInfos.erase(it);
  ShowBubble(info.BCFTUEBubbleText, false);
  // An added canvas is removed whole. An own canvas gets its saved values back: one that had order
  // 5 and no sorting override goes from 9000 to 5, with the override off again.
  if (info.Canvas) {
    DestroyComponentNow(info.Canvas);
  } else if (const auto own = info.Object ? info.Object->Get<Canvas>() : nullptr) {
    own->SetOverridesSorting(info.ownOverridesSorting);
    own->SetSortingOrder(info.ownSortingOrder);
    own->SetHitTesting(info.ownHitTesting);
  }
  if (info.DarkBackGround) DestroyNow(info.DarkBackGround);
}

}  // namespace qz
