/*
 * Describes both kinds of A/B-test data set to the engine.
 */
#include "game/framework/boot/ab_test_so.h"

namespace qz {

ENGINE_DESCRIBE(GroupBasedABTestSO) {}

ENGINE_DESCRIBE(FeatureBasedABTestSO) {
  FIELD(featureNumberId);
  FIELD(featureParamaterKey);
}

}  // namespace qz
