#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// An A/B-test data set: alternative values of live assets for each test group. Injecting a group copies its values
/// into the live assets, for the tools that prepare a build; the running game applies none.
class GroupBasedABTestSO : public Asset {
 public:
  /// Throws `std::out_of_range`, changing nothing, for a group the set does not have.
  virtual void InjectData(int groupIndex) = 0;

 private:
  ENGINE_TYPE(GroupBasedABTestSO, Asset);
};

/// A data set that switches one feature on or off. The game defines none.
class FeatureBasedABTestSO : public Asset {
 public:
  virtual const std::string& FeatureNumberId() const { return featureNumberId; }
  virtual const std::string& FeatureParameterKey() const { return featureParamaterKey; }
  virtual void InjectData(bool isEnable) = 0;

 protected:
  std::string featureNumberId = "1";
  std::string featureParamaterKey = "feature_featureName";

 private:
  ENGINE_TYPE(FeatureBasedABTestSO, Asset);
};

}  // namespace qz
