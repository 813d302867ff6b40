/*
 * Switches the graphics under an object between their own look and a grey one. Both components
 * start from `GatherGraphics` and keep `graphics` and `baseMats` as parallel lists, so an index
 * must mean the same graphic in both. `GraphicColorController` records the looks once and treats
 * texts by colour, while `GrayscaleUI` can gather again and swaps materials alone.
 */
#include "game/foundation/widgets/looks/greying.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/ui_material.h"

namespace qz {

ENGINE_DESCRIBE(GraphicColorController) {
  REQUIRED(grayscaleMat);
  FIELD(excludeList);
  ACTION(SetGrayscale);
}

ENGINE_DESCRIBE(GrayscaleUI) {
  REQUIRED(grayscaleMat);
  FIELD(excludeList);
  ACTION(SetGrayscale);
}

std::vector<Ref<Graphic>> GatherGraphics(const SceneObject& object, const std::vector<Ref<Graphic>>& excluded) {
  std::vector<Ref<Graphic>> found = object.GetAllInChildren<Graphic>(Inactive::Include);
  for (const Ref<Graphic>& each : excluded) {
    const auto at = std::ranges::find(found, each);
    // An excluded graphic that is not under the object is simply passed over.
    if (at != found.end()) found.erase(at);
  }
  return found;
}

void GraphicColorController::Init() {
  // A second run would append to the lists again and could record grey materials as the graphics'
  // own.
  if (std::exchange(initialized_, true)) return;
  graphics = GatherGraphics(*object(), excludeList);
  for (const Ref<Graphic>& graphic : graphics) {
    // Texts get an entry too, though theirs is not read back, because skipping them would shift
    // the index of every later graphic.
    baseMats.push_back(graphic->material());
    if (Cast<Text>(graphic.get())) baseTextColors.emplace_back(graphic, graphic->color());
  }
}

// Before `Init` has filled the lists this changes nothing.
void GraphicColorController::SetGrayscale(bool shouldBeGrayscale) {
  for (size_t i = 0; i < graphics.size(); ++i) {
    const Ref<Graphic>& graphic = graphics[i];
    // A graphic can be gone since it was gathered; its slot stays, so the other indices still
    // match.
    if (!graphic) continue;
    const auto text = std::ranges::find(baseTextColors, graphic, &std::pair<Ref<Graphic>, Color>::first);
    if (text == baseTextColors.end()) {
      graphic->SetMaterial(shouldBeGrayscale ? grayscaleMat : baseMats[i]);
    } else if (shouldBeGrayscale) {
      const Color c = text->second;
      // A weighted brightness in which green counts most: pure green gives 0.59, pure red 0.3 and
      // pure blue 0.11. The weights add up to 1, so white stays white.
      const auto g = static_cast<float>(0.3 * double(c.r) + 0.59 * double(c.g) + 0.11 * double(c.b));
      // Grey text is fully opaque; its own alpha returns with the saved colour.
      graphic->SetColor(Color(g, g, g, 1.f));
    } else {
      graphic->SetColor(text->second);
    }
  }
}

void GraphicColorController::SetDarkCover(bool shouldBeDarkCover, float darkValue) {
  // Lifting the cover sets a white tint and ignores `darkValue`.
  const float d = shouldBeDarkCover ? darkValue : 1.f;
  for (const Ref<Graphic>& graphic : graphics) {
    if (graphic) graphic->SetTint(Color(d, d, d, 1.f));
  }
}

// A graphic that is grey already keeps the material recorded for it before, so that greying before creation, or
// gathering again while grey, never takes the grey material for its own.
void GrayscaleUI::Init() {
  std::vector<Ref<Graphic>> gathered = GatherGraphics(*object(), excludeList);
  std::vector<Ref<UiMaterial>> materials;
  for (const Ref<Graphic>& graphic : gathered) {
    Ref<UiMaterial> base = graphic->material();
    if (grayscaleMat && base == grayscaleMat) {
      const auto known = std::ranges::find(graphics, graphic);
      // Looks in the lists of the previous gathering, which is why the new ones are built aside
      // and moved in only after the loop. A graphic first met while grey gets no material of its
      // own.
      base = known != graphics.end() ? baseMats[size_t(known - graphics.begin())] : nullptr;
    }
    materials.push_back(base);
  }
  graphics = std::move(gathered);
  baseMats = std::move(materials);
  built_ = true;
}

void GrayscaleUI::SetGrayscale(bool shouldBeGrayscale) {
  if (!built_) Init();
  for (size_t i = 0; i < graphics.size(); ++i) {
    if (graphics[i]) graphics[i]->SetMaterial(shouldBeGrayscale ? grayscaleMat : baseMats[i]);
  }
}

}  // namespace qz
