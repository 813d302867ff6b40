#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/locale/localization.h"

namespace engine {

/// Keeps the `Text` on its object showing a term: `term: Shop-Title`. Without a term it leaves the text alone.
class LocalizedText : public Component {
 public:
  const std::string& term() const { return term_.key; }
  void SetTerm(std::string term);
  /// Writes the text again, with the values of the `TermParameters` on this object.
  void Refresh();

 private:
  ENGINE_TYPE(LocalizedText, Component);
  void OnCreate() override;

  Term term_;
};

/// The values for the `{[Name]}` places of the `LocalizedText` on its object.
class TermParameters : public Component {
 public:
  const TermValues& values() const { return values_; }
  /// Empty when it has none.
  std::string Value(const std::string& name) const;
  /// Pass `refresh = false` for all but the last of several values.
  void SetValue(const std::string& name, std::string value, bool refresh = true);

 private:
  ENGINE_TYPE(TermParameters, Component);

  TermValues values_;
};

}  // namespace engine
