/*
 * Draws values between two limits and reads the limits from data, where a reversed pair fails;
 * equal limits use up no random number.
 */
#include "engine/effects/particle.h"

#include "engine/core/math/random.h"

namespace engine {

float Spread::Draw(RandomSource& random) const { return min == max ? min : random.Range(min, max); }

void Codec<Spread>::Read(Spread& spread, const DataNode& node, ReadContext& context) {
  const Vec2 ends = ReadValue<Vec2>(node, context);
  if (ends.x > ends.y) node.Fail("the lower limit comes first");
  spread = {ends.x, ends.y};
}

}  // namespace engine
