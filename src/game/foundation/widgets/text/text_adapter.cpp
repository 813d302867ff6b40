/*
 * Sends reads and writes to one of two text references, chosen by m_TextType, and keeps the text
 * found at binding as a template. Binding is done by Init, which the constructor runs at once and
 * GetText and SetText run if it has not succeeded before.
 */
#include "game/foundation/widgets/text/text_adapter.h"

#include "engine/core/log.h"
#include "engine/text/text.h"

namespace qz {

ENGINE_DESCRIBE(TextAdapter) {
  FIELD(m_TextType);
  FIELD(m_TextBuiltIn).Note("Used when m_TextType is BuildIn.");
  FIELD(m_MeshText).Note("Used when m_TextType is MeshText.");
}

TextAdapter::TextAdapter(TextType type, Ref<Graphic> text) : m_TextType(type) {
  const Ref<Text> asText = Cast<Text>(text.get());
  if (type == TextType::BuildIn) m_TextBuiltIn = asText;
  if (type == TextType::MeshText) m_MeshText = asText;
  Init();
}

// Only the reference that matches the type counts: with type BuildIn, a set m_MeshText is ignored
// here. The result is null for type None or an unset reference.
Ref<Text> TextAdapter::Wrapped() const {
  switch (m_TextType) {
    case TextType::BuildIn:
      return m_TextBuiltIn;
    case TextType::MeshText:
      return m_MeshText;
    default:
      return nullptr;
  }
}

void TextAdapter::Init() {
  // With type None this leaves bound_ false, so the next read or write tries to bind again. A
  // known type with no text still counts as bound, with an empty template.
  if (m_TextType != TextType::BuildIn && m_TextType != TextType::MeshText) return;
  bound_ = true;
  const Ref<Text> text = Wrapped();
  m_BlueprintText = text ? text->text() : std::string();
}

std::string TextAdapter::GetText() {
  if (!bound_) Init();
  const Ref<Text> text = bound_ ? Wrapped() : nullptr;
  return text ? text->text() : std::string();
}

void TextAdapter::SetText(const std::string& value) {
  // Binding before the write lets Init store the authored text as the template before the new
  // value replaces it.
  if (!bound_) Init();
  if (const Ref<Text> text = bound_ ? Wrapped() : nullptr) text->SetText(value);
}

const std::string& TextAdapter::blueprintText() {
  if (m_BlueprintText.empty()) m_BlueprintText = GetText();
  return m_BlueprintText;
}

float TextAdapter::fontSize() const {
  const Ref<Text> text = Wrapped();
  return text ? text->fontSize() : 0.f;
}

Ref<SceneObject> TextAdapter::gameObject() const {
  const Ref<Text> text = Wrapped();
  return text ? text->object() : nullptr;
}

Ref<Graphic> TextAdapter::GetAdapteeText() const { return Wrapped(); }

// This engine has one kind of text, so either field answers, the plain one first, whatever the type says.
Ref<Text> TextAdapter::AdapteeOfTextType() const { return m_TextBuiltIn ? m_TextBuiltIn : m_MeshText; }

void TextAdapter::ReportTypeMismatch(std::string_view type) { LogError("Type mismatch exception {}", type); }

}  // namespace qz
