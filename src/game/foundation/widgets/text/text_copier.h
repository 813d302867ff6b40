#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

/// Keeps the text of its own object equal to another's, such as a shadow under a title.
class TextCopier : public Component {
 private:
  ENGINE_TYPE(TextCopier, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnTextChanged(Ref<Text> changed);

  Ref<Text> sourceText;
  Ref<Text> m_CopyText;
};

}  // namespace qz
