#pragma once

#include <string>

#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/widgets/text/culture_text_format_config.h"
#include "game/foundation/widgets/text/text_adapter.h"

namespace engine {
class SizeFitter;
}

namespace qz {

/// Shows a variable in a text while it is enabled, in place of each "{value}" of the authored text.
template <class T>
class ValueTextUI : public Component {
 protected:
  void OnCreate() override {
    if (!m_ContentSizeFitter) m_ContentSizeFitter = Get<SizeFitter>();
    m_TextAdapter.Init();
  }
  void OnEnable() override {
    m_ValueVariable->onValueChanged.Add(this, &ValueTextUI::OnValueChanged);
    OnValueChanged({m_ValueVariable->initialValue(), m_ValueVariable->value()});
  }
  void OnDisable() override { m_ValueVariable->onValueChanged.Remove(this, &ValueTextUI::OnValueChanged); }
  virtual void OnValueChanged(const ValueDataChanged<T>& change) = 0;

  /// Puts the shown text into the template and refits the width.
  void Show(const std::string& shown);

  TextAdapter m_TextAdapter;
  Ref<Variable<T>> m_ValueVariable;
  Ref<SizeFitter> m_ContentSizeFitter;
  Ref<CultureTextFormatConfig> m_TextFormatConfig;

 private:
  ENGINE_GENERIC_TYPE(ValueTextUI, Component) {
    FIELD(m_TextAdapter);
    REQUIRED(m_ValueVariable);
    FIELD(m_ContentSizeFitter).Note("Its own object's when not given.");
    FIELD(m_TextFormatConfig);
  }
};

/// Puts `shown` into the template in place of every "{value}".
std::string FillValueTemplate(const std::string& blueprint, const std::string& shown);
void RefitWidth(Ref<SizeFitter> fitter);

template <class T>
void ValueTextUI<T>::Show(const std::string& shown) {
  m_TextAdapter.SetText(FillValueTemplate(m_TextAdapter.blueprintText(), shown));
  if (m_ContentSizeFitter) RefitWidth(m_ContentSizeFitter);
}

class IntValueTextUI : public ValueTextUI<int> {
  ENGINE_TYPE(IntValueTextUI, ValueTextUI<int>);
  void OnValueChanged(const ValueDataChanged<int>& change) override;
};

class FloatValueTextUI : public ValueTextUI<float> {
  ENGINE_TYPE(FloatValueTextUI, ValueTextUI<float>);
  void OnValueChanged(const ValueDataChanged<float>& change) override;
};

/// Shows the text as it is; a format does not apply.
class StringValueTextUI : public ValueTextUI<std::string> {
  ENGINE_TYPE(StringValueTextUI, ValueTextUI<std::string>);
  void OnValueChanged(const ValueDataChanged<std::string>& change) override;
};

}  // namespace qz
