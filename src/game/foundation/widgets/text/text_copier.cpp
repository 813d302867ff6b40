/*
 * Copies the source text once on creation, then again each time the signal shared by all texts
 * names the source as the one that changed.
 */
#include "game/foundation/widgets/text/text_copier.h"

#include "engine/text/text.h"

namespace qz {

ENGINE_DESCRIBE(TextCopier) { REQUIRED(sourceText); }

void TextCopier::OnCreate() {
  m_CopyText = Get<Text>();
  if (m_CopyText && sourceText) m_CopyText->SetText(sourceText->text());
  Text::OnAnyChanged().Add(this, &TextCopier::OnTextChanged);
}

void TextCopier::OnDestroy() { Text::OnAnyChanged().Remove(this, &TextCopier::OnTextChanged); }

void TextCopier::OnTextChanged(Ref<Text> changed) {
  // The signal is not tied to one text, so changes of others are dropped here.
  if (changed != sourceText || !m_CopyText) return;
  m_CopyText->SetText(sourceText->text());
}

}  // namespace qz
