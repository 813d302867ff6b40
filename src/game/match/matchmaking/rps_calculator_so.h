#pragma once

#include <memory>
#include <string>

#include "game/foundation/ranges/range_value.h"

namespace qz {

class FloatVariableReference;

/// How two robots compare before a fight, from their stats scores: a strength value, a place on a bar and a label.
class RPSCalculatorSO : public Asset {
 public:
  /// One comparison. Every comparison makes a new one.
  class RPSData {
   public:
    static constexpr const char* k_EvenLabel = "Even";
    static constexpr const char* k_AdvantageLabel = "Advantage";

    RPSData(float scoreOfPlayer, float scoreOfOpponent)
        : m_ScoreOfPlayer(scoreOfPlayer), m_ScoreOfOpponent(scoreOfOpponent) {}
    virtual ~RPSData() = default;

    virtual float scoreOfOpponent() const { return m_ScoreOfOpponent; }
    virtual void SetScoreOfOpponent(float score) { m_ScoreOfOpponent = score; }
    virtual float scoreOfPlayer() const { return m_ScoreOfPlayer; }
    virtual void SetScoreOfPlayer(float score) { m_ScoreOfPlayer = score; }
    /// Where the value lies in its range, from 0 to 1; 0 for a range without width.
    virtual float rpsInverseLerp() const;
    virtual float rpsValue() const = 0;
    virtual std::string stateLabel() const = 0;
    virtual const RangeFloatValue& rpsRange() const = 0;

   private:
    float m_ScoreOfPlayer = 0;
    float m_ScoreOfOpponent = 0;
  };

  virtual float currentScoreOfPlayer() const;
  virtual float currentScoreOfOpponent() const;
  /// Compares the scores that the two variables hold now.
  virtual std::shared_ptr<RPSData> CalcCurrentRPSValue() const;
  virtual std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) const = 0;

 protected:
  Ref<FloatVariableReference> m_ScoreOfPlayer;
  Ref<FloatVariableReference> m_ScoreOfOpponent;

 private:
  ENGINE_TYPE(RPSCalculatorSO, Asset);
};

/// The game's comparison: 3 (P - O) / (P + O), held within -1 and 1. Within 0.15 either side it reads even.
class QZRPSCalculatorSO : public RPSCalculatorSO {
 public:
  class QZRPSData : public RPSData {
   public:
    using RPSData::RPSData;

    static const RangeFloatValue RPSRange;
    static const RangeFloatValue EvenRange;

    /// Two scores of 0 compare as even.
    float rpsValue() const override;
    /// 0 is the player's end of the bar, 1 the opponent's.
    float rpsInverseLerp() const override { return 1.f - RPSData::rpsInverseLerp(); }
    std::string stateLabel() const override;
    const RangeFloatValue& rpsRange() const override { return RPSRange; }
    /// 1 easy, 0 even, -1 hard. At exactly -0.15 this is -1 while the label reads even.
    int stateLabelInternal() const;
  };

  std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) const override;

 private:
  ENGINE_TYPE(QZRPSCalculatorSO, RPSCalculatorSO);
};

}  // namespace qz
