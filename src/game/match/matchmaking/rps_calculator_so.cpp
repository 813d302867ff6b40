/*
 * Compares the player's score with the opponent's. `CalcCurrentRPSValue` reads both score
 * variables and passes them to `CalcRPSValue`, which the subclass answers with a new data object.
 * That object stores only the two scores and works out value, bar place and label on each call, so
 * a score set later changes all three.
 */
#include "game/match/matchmaking/rps_calculator_so.h"

#include <algorithm>

#include "game/foundation/variables/variable_references.h"
#include "game/framework/localization_helper.h"

namespace qz {

ENGINE_DESCRIBE(RPSCalculatorSO) {
  FIELD(m_ScoreOfPlayer);
  FIELD(m_ScoreOfOpponent);
}

float RPSCalculatorSO::RPSData::rpsInverseLerp() const {
  const auto& range = rpsRange();
  if (range.minValue() == range.maxValue()) return 0;
  // In a range of -1 to 1 a value of 0.5 lies at 0.75; `QZRPSData` turns that round to 0.25.
  return std::clamp((rpsValue() - range.minValue()) / (range.maxValue() - range.minValue()), 0.f, 1.f);
}

// A score without a variable counts as 0.
float RPSCalculatorSO::currentScoreOfPlayer() const { return m_ScoreOfPlayer ? m_ScoreOfPlayer->value() : 0.f; }

float RPSCalculatorSO::currentScoreOfOpponent() const { return m_ScoreOfOpponent ? m_ScoreOfOpponent->value() : 0.f; }

std::shared_ptr<RPSCalculatorSO::RPSData> RPSCalculatorSO::CalcCurrentRPSValue() const {
  return CalcRPSValue(currentScoreOfPlayer(), currentScoreOfOpponent());
}

ENGINE_DESCRIBE(QZRPSCalculatorSO) {}

const RangeFloatValue QZRPSCalculatorSO::QZRPSData::RPSRange{-1.f, 1.f};
const RangeFloatValue QZRPSCalculatorSO::QZRPSData::EvenRange{-0.15f, 0.15f};

float QZRPSCalculatorSO::QZRPSData::rpsValue() const {
  const float sum = scoreOfPlayer() + scoreOfOpponent();
  // 0 / 0 would put the bar nowhere; two robots without scores are even.
  if (sum == 0) return 0;
  // Scores of 110 and 90 give 3 * 20 / 200 = 0.3. The clamp takes hold once one score is twice the
  // other: 200 and 100 give exactly 1.
  return std::clamp(3.f * (scoreOfPlayer() - scoreOfOpponent()) / sum, RPSRange.minValue(), RPSRange.maxValue());
}

std::string QZRPSCalculatorSO::QZRPSData::stateLabel() const {
  const float value = rpsValue();
  // Both ends belong to even: 105 against 100 gives about 0.07 and reads even.
  if (value >= EvenRange.minValue() && value <= EvenRange.maxValue()) {
    return LocalizationHelper::TranslateTerm(LocalizationTerm::Text_Even);
  }
  return LocalizationHelper::TranslateTerm(value > EvenRange.maxValue() ? LocalizationTerm::Text_Easy
                                                                        : LocalizationTerm::Text_Hard);
}

int QZRPSCalculatorSO::QZRPSData::stateLabelInternal() const {
  const float value = rpsValue();
  if (value > EvenRange.maxValue()) return 1;
  return value > EvenRange.minValue() ? 0 : -1;
}

std::shared_ptr<RPSCalculatorSO::RPSData> QZRPSCalculatorSO::CalcRPSValue(float scoreOfPlayer,
                                                                          float scoreOfOpponent) const {
  return std::make_shared<QZRPSData>(scoreOfPlayer, scoreOfOpponent);
}

}  // namespace qz
