#pragma once

#include "engine/text/text.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A short notice that rises and fades away, then removes itself.
class NoticeFadeText : public Component {
 public:
  void SetText(std::string message);

 private:
  ENGINE_TYPE(NoticeFadeText, Component);
  void OnStart() override;

  Ref<Text> text;
  Ref<UiGroup> group;  ///< What fades.
  float rise = 100.f;  ///< Canvas units.
  float duration = 1.f;
};

}  // namespace qz
