#pragma once

#include <string>
#include <vector>

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

/// One row of a range table: values from `MinValue` to `MaxValue`, both included, give `Result`.
struct RangeRPSValue {
  float MinValue = 0;
  float MaxValue = 0;
  float Result = 0;

  ENGINE_RECORD(RangeRPSValue);
};

/// A table that turns a number into a result through ranges written as text, such as
/// `[-1,-0.5) = -2|[-0.5,0.5] = 0|(0.5,1] = 2`. Entries part at "|" or at a comma that ends a line; a round bracket
/// leaves its end out by 0.01. Its stored integer plays no part in the table.
class RangeOfRPSCacl : public PPrefIntVariable {
 public:
  /// Rebuilds the rows from `Representation`. An entry that cannot be read is reported and left out.
  void ParseRanges();
  /// -6 at -100 or less, 6 at 100 or more, else the result of the first row that holds the value; 0 when none does.
  float GetResultForValue(float value) const;

  const std::vector<RangeRPSValue>& rangeRPSValues() const { return m_RangeRPSValues; }
  /// Content writes the text alone; the rows are made from it as the asset loads.
  void AfterRead() override;

  std::string Representation;

 private:
  ENGINE_TYPE(RangeOfRPSCacl, PPrefIntVariable);

  std::vector<RangeRPSValue> m_RangeRPSValues;
};

}  // namespace qz
