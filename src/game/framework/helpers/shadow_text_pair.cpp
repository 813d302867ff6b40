/*
 * Writes one string to a text and its shadow, looking the shadow up when it is first needed.
 */
#include "game/framework/helpers/shadow_text_pair.h"

namespace qz {

ENGINE_DESCRIBE(ShadowTextPair) {
  FIELD(m_Text);
  FIELD(m_ShadowText);
}

Ref<Text> ShadowTextPair::shadowText() {
  // A shadow once found is kept; until then each call looks again.
  if (!m_ShadowText && m_Text && m_Text->object()->Parent()) m_ShadowText = m_Text->object()->Parent()->Get<Text>();
  return m_ShadowText;
}

void ShadowTextPair::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
  if (const Ref<Text> shadow = shadowText()) shadow->SetText(text);
}

}  // namespace qz
