/*
 * Supplies the culture that the Format overloads hand to ToText. The base keeps the current
 * culture from the first request on, and the derived config writes its own digits and separators
 * over that kept value.
 */
#include "game/foundation/widgets/text/culture_text_format_config.h"

namespace qz {

ENGINE_DESCRIBE(CultureTextFormatConfig) {
  FIELD(m_Format).Note("A number pattern (N2, F1, P0, 0.00, #,0) or a date pattern.");
}

ENGINE_DESCRIBE(NumberFormatConfig) {
  FIELD(m_NumberDecimalDigits).Note("For patterns without a number of decimals.");
  FIELD(m_NumberDecimalSeparator);
  FIELD(m_NumberGroupSeparator);
}

const Culture& CultureTextFormatConfig::formatProvider() {
  if (!m_CultureInfo) m_CultureInfo = Culture::Current();
  return *m_CultureInfo;
}

const Culture& NumberFormatConfig::formatProvider() {
  // Must run first: it fills the optional that the next lines dereference. The fields are written
  // again on each call, so a changed field reaches the next format.
  CultureTextFormatConfig::formatProvider();
  m_CultureInfo->decimalDigits = m_NumberDecimalDigits;
  m_CultureInfo->decimalSeparator = m_NumberDecimalSeparator;
  m_CultureInfo->groupSeparator = m_NumberGroupSeparator;
  return *m_CultureInfo;
}

}  // namespace qz
