#pragma once

#include <utility>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Graphic;
class UiMaterial;
}  // namespace engine

namespace qz {

/// Greys out or darkens a panel and everything in it, and brings back each graphic's own look. Texts turn to their
/// own grey; other graphics take the grey material.
class GraphicColorController : public Component {
 public:
  /// Gathers the graphics, once.
  void Init();
  void SetGrayscale(bool shouldBeGrayscale);
  /// Darkens every graphic to `darkValue` (0 black, 1 as it is).
  void SetDarkCover(bool shouldBeDarkCover, float darkValue);

 private:
  ENGINE_TYPE(GraphicColorController, Component);
  void OnCreate() override { Init(); }

  Ref<UiMaterial> grayscaleMat;
  std::vector<Ref<Graphic>> excludeList;  ///< Keep their look through every change.
  std::vector<Ref<Graphic>> graphics;
  std::vector<Ref<UiMaterial>> baseMats;
  std::vector<std::pair<Ref<Graphic>, Color>> baseTextColors;
  bool initialized_ = false;
};

/// Greys out a panel and everything in it by giving each graphic the grey material.
class GrayscaleUI : public Component {
 public:
  /// Gathers the graphics again, with their own materials.
  void Init();
  void SetGrayscale(bool shouldBeGrayscale);

 private:
  ENGINE_TYPE(GrayscaleUI, Component);
  void OnCreate() override { Init(); }

  Ref<UiMaterial> grayscaleMat;
  std::vector<Ref<Graphic>> excludeList;
  std::vector<Ref<Graphic>> graphics;
  std::vector<Ref<UiMaterial>> baseMats;
  bool built_ = false;
};

/// The graphics on `object` and below, inactive ones too, less the first occurrence of each excluded one.
std::vector<Ref<Graphic>> GatherGraphics(const SceneObject& object, const std::vector<Ref<Graphic>>& excluded);

}  // namespace qz
