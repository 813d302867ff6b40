#pragma once

#include "engine/text/text.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A text and its shadow copy, which always show the same words. The shadow, unless given, is the text on the
/// parent of the main one.
class ShadowTextPair {
 public:
  ENGINE_RECORD(ShadowTextPair);

  Ref<Text> text() const { return m_Text; }
  Ref<Text> shadowText();
  bool IsNull() const { return !m_Text; }
  /// Writes both; the main text alone when there is no shadow.
  void SetText(const std::string& text);

  Ref<Text> m_Text;
  Ref<Text> m_ShadowText;
};

}  // namespace qz
