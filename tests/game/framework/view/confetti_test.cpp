/*
 * Checks that confetti asked for through ConfettiParticleUI's shared instance starts shortly after
 * the call and not within it.
 */
#include "engine/effects/particle_effect.h"
#include "game/foundation/foundation_test.h"
#include "game/framework/view/confetti_particle_ui.h"

namespace qz {
namespace {

class ConfettiTest : public FoundationTest {};

TEST_F(ConfettiTest, ConfettiStartsAgainFromNothingAMomentAfterTheCall) {
  const auto confetti = Spawn(R"(
canvas: 0
children:
  - {name: Confetti, components: [{ConfettiParticleUI: {confettiFX: ./Burst}}], children: [{use: effects/ui_confetti, name: Burst}]})");
  const auto effect = confetti->FindDescendant("Burst")->Get<ParticleEffect>();
  // Stopped first, so that any playing seen later comes from PlayFX.
  effect->Stop();
  ConfettiParticleUI::Instance()->PlayFX();
  EXPECT_FALSE(effect->IsPlaying());
  ConfettiParticleUI::Instance()->PlayFX();  // Only one play is pending.
  // Time has to pass before the pending play begins.
  RunSeconds(0.05f);
  EXPECT_TRUE(effect->IsPlaying());
}

}  // namespace
}  // namespace qz
