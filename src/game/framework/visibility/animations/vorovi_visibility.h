#pragma once

#include "game/framework/visibility/visibility_component.h"

namespace qz {

class VORoviBase;

/// Shows by playing a value tween, and hides by playing another or the same one backwards.
class VORoviVisibility : public VisibilityComponent {
 public:
  void Show() override;
  void Hide() override;
  /// Both of these raise the start and the end inside the call.
  void ShowImmediately() override;
  void HideImmediately() override;

 private:
  ENGINE_TYPE(VORoviVisibility, VisibilityComponent);
  void OnCreate() override { TakeUpDefault(m_ShowByDefault); }

  bool m_ShowByDefault = false;
  Ref<VORoviBase> m_ShowAnim;
  Ref<VORoviBase> m_HideAnim;  ///< Without it, the show animation plays backwards.
};

}  // namespace qz
