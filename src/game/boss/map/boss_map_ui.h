#pragma once

#include <memory>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/framework/values/object_pooling.h"

namespace engine {
class Button;
class Text;
class UiRect;
}  // namespace engine

namespace qz {

class BossInfoNode;
class BossMapSO;
class CanvasGroupVisibility;
class EventParams;

/// The boss map: one node for each boss of a chapter, scrolled to the boss to fight next, with the chapter paged by
/// its buttons. It opens when boss mode is picked and again when the main scene comes back from a fight started here.
class BossMapUI : public Component {
 public:
  void HandleOpened(const EventParams& payload);
  void HandleClosed();
  void OnUnpackStart();
  void OnUnpackDone();
  void HandleComeBackUIFromPVP(bool hasGotoPvPSceneFromBossUI);
  void Show() { SetVisible(true); }
  void Hide();
  void SetVisible(bool visible);
  void OnPreviousChapterClicked();
  void OnNextChapterClicked();
  void UpdateView();
  void AutoScrollToIndex();

  const std::vector<Ref<BossInfoNode>>& BossInfoNodes() const { return bossInfoNodes; }
  int currentChapterIndex() const;
  void SetCurrentChapterIndex(int index);
  Ref<BossMapSO> bossMapSO() const;
  int chapterAmount() const;
  bool isShowing() const { return isShowing_; }
  bool isUIWarmUp() const { return isUIWarmUp_; }

 protected:
  void OnCreate() override;
  void OnStart() override { Start(WarmUp()); }
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BossMapUI, Component);
  Routine WarmUp();
  void UpdateChapterTitle();

  Ref<CanvasGroupVisibility> visibility;
  Ref<SceneObject> scrollViewContent;
  Ref<BossInfoNode> bossInfoNodePrefab;
  Ref<SceneObject> scrollView;
  Ref<SceneObject> comingSoon;  ///< Shown instead of the nodes for a chapter without bosses.
  Ref<Text> chapterTitle;       ///< Its "{Value}" becomes the chapter's number.
  Ref<Button> _backButton;
  Ref<Button> previousChapterButton, nextChapterButton;
  Ref<UiRect> _content;
  float _scrollDuration = 1.f;      ///< Seconds.
  float _offsetSrollIndex = 435.f;  ///< Canvas units of one node step.

  bool isShowing_ = false;
  bool isShowingBeforeUnpack = false;
  bool isUIWarmUp_ = false;
  std::unique_ptr<ObjectPooling<Ref<BossInfoNode>>> infoNodePooling;
  std::vector<Ref<BossInfoNode>> bossInfoNodes;
  std::string chapterTitleOrigin;
};

}  // namespace qz
