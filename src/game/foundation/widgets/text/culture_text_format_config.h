#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A number or date pattern, such as "N2", "0.00" or "dd MMM", with the region whose separators it uses.
class CultureTextFormatConfig : public Asset {
 public:
  virtual const std::string& format() const { return m_Format; }
  /// The device's region as it was when first asked; later changes of the device do not reach it.
  virtual const Culture& formatProvider();
  virtual std::string Format(int value) { return ToText(value, format(), formatProvider()); }
  virtual std::string Format(float value) { return ToText(value, format(), formatProvider()); }
  virtual std::string Format(double value) { return ToText(value, format(), formatProvider()); }
  virtual std::string Format(DateTime value) { return ToText(value, format(), formatProvider()); }

 protected:
  std::string m_Format;
  std::optional<Culture> m_CultureInfo;

 private:
  ENGINE_TYPE(CultureTextFormatConfig, Asset);
};

/// A number pattern with separators and decimals of its own, applied at every format.
class NumberFormatConfig : public CultureTextFormatConfig {
 public:
  const Culture& formatProvider() override;

 private:
  ENGINE_TYPE(NumberFormatConfig, CultureTextFormatConfig);

  int m_NumberDecimalDigits = 0;
  std::string m_NumberDecimalSeparator = ",";
  std::string m_NumberGroupSeparator = ".";
};

}  // namespace qz
