#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Fades and switches an object with all below it. Groups above count too, unless it ignores them.
class UiGroup final : public UiElement {
 public:
  /// Whether no group on or above the object forbids using its controls.
  static bool AllowsInteraction(const SceneObject& object);
  /// Whether a running group below the object ignores its parents, and so may show through a hidden group.
  static bool AnyIndependentUnder(Ref<SceneObject> object);
  /// How opaque the groups on and above the object leave it, as they are drawn.
  static float ShownAlpha(const SceneObject& object);
  /// Changes whenever a group anywhere starts or stops running: what keeps the groups found above an object knows
  /// when to look for them again.
  static uint32_t RunningChanges();

  /// Nothing is drawn at 0, but fingers are still stopped while it `blocks`.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha > 0.f ? std::min(alpha, 1.f) : 0.f; }
  /// Off makes the controls below ignore fingers. They keep their look.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Off lets fingers through to whatever lies behind.
  bool blocks() const { return blocks_; }
  void SetBlocks(bool blocks) { blocks_ = blocks; }
  bool ignoresParents() const { return ignoresParents_; }
  void SetIgnoresParents(bool ignores);

 private:
  ENGINE_TYPE(UiGroup, UiElement);

  void OnEnable() override;
  void OnDisable() override;
  void ListIfIndependent(bool running);

  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocks_ = true;
  bool ignoresParents_ = false;
};

}  // namespace engine
