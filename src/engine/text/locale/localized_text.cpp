/*
 * Puts the translation of a term into the Text on the same object: once on creation, and again
 * when the language, the term or a parameter changes. Each of these paths ends in Refresh, which
 * fetches the current parameter values anew, so nothing translated is kept here.
 */
#include "engine/text/locale/localized_text.h"

#include "engine/core/reflection/describe.h"
#include "engine/text/text.h"

namespace engine {

ENGINE_DESCRIBE(LocalizedText) {
  FIELD_AS(term_, "term");
  SHORT_FORM(term);
  NODE_KEY("term");
  ACTION(SetTerm);
  ORDER(-100);  // Scripts that take the authored text as a pattern must find it translated.
}

void LocalizedText::OnCreate() {
  Localization::OnLanguageChanged().Add(this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::SetTerm(std::string term) {
  term_.key = std::move(term);
  Refresh();
}

void LocalizedText::Refresh() {
  if (term_.empty()) return;
  const Ref<TermParameters> parameters = Get<TermParameters>();
  Get<Text>()->SetText(Localization::Translate(term_.key, parameters ? parameters->values() : TermValues()));
}

ENGINE_DESCRIBE(TermParameters) { FIELD_AS(values_, "values"); }

std::string TermParameters::Value(const std::string& name) const {
  const std::string* value = values_.Find(name);
  return value ? *value : "";
}

void TermParameters::SetValue(const std::string& name, std::string value, bool refresh) {
  values_[name] = std::move(value);
  // The value is already stored, so one set with refresh off appears at the next Refresh, whatever
  // causes it.
  if (const Ref<LocalizedText> text = Get<LocalizedText>(); text && refresh) text->Refresh();
}

}  // namespace engine
