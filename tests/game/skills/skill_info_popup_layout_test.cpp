#include "engine/ui/ui_rect.h"
#include "game/foundation/prelude.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The skill info popup over the main screen's header: its close cross stays clear of the currency counters at the
// top, and the equip button follows the offer without an empty band between them.
class SkillInfoPopupLayout : public EngineTest {};

TEST_F(SkillInfoPopupLayout, TheCrossClearsTheCountersAndNoBandIsLeftAboveTheEquipButton) {
  const Ref<SceneObject> root = Spawn("canvas: 0\nrect: fill\nchildren: [{use: garage/skill_info_popup}]");
  RunFrames(2);
  const auto corners = [&](std::string_view name) { return root->FindDescendant(name)->Get<UiRect>()->WorldCorners(); };
  const auto screen = root->Get<UiRect>()->WorldCorners();
  // In the units of the 1080x1920 layout, down from the top of the screen.
  const float unit = 1920.f / (screen[1].y - screen[0].y);
  const auto below = [&](float y) { return (screen[1].y - y) * unit; };
  const auto cross = corners("Close");
  EXPECT_GE(below(cross[1].y), 320.f) << "the counters' band";
  const float band = (corners("Offer")[0].y - corners("Equip")[1].y) * unit;
  EXPECT_GE(band, 0.f);
  EXPECT_LE(band, 100.f);
}

}  // namespace
}  // namespace qz
