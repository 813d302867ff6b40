#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/render/materials/property_block.h"

namespace engine {

ENGINE_ENUM(Blend, Opaque, Alpha, Additive);

/// Generated, seamless masks that mix `Surface::patternColor` into `Surface::color`. `Spot` instead fades the colour
/// out from the middle of the texture.
ENGINE_ENUM(Pattern, None, Stripes, Bands, Chevrons, Checker, Grid, Tiles, Plates, Bricks, Planks, Hexagons, Dots,
            Tread, Noise, Speckles, Cracks, Waves, Spot);

// The named properties that stand for fields of a `Surface`.
inline constexpr PropertyId kColorProperty = "_Color";
inline constexpr PropertyId kEmissionProperty = "_EmissionColor";
inline constexpr PropertyId kTextureProperty = "_MainTex";
inline constexpr PropertyId kTilingOffsetProperty = "_MainTex_ST";  ///< Tiling in xy, offset in zw.
inline constexpr PropertyId kDissolveProperty = "_Dissolve";
inline constexpr PropertyId kReverseProperty = "_Reverse";  ///< `dissolveDownward` when x is greater than y.

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;
/// After every other solid: silhouettes, then the solids that must not show their own silhouette on themselves.
inline constexpr int kSilhouetteQueue = 2450;
inline constexpr int kAfterSilhouettesQueue = 2460;

/// How something looks: the values of a material, as a plain struct.
struct Surface {
  Color color;
  Color emission = kBlack;  ///< Added after lighting.
  float glow = 0.f;         ///< How far `color` shines by itself, from 0 to 1; beyond that it whitens.
  float gloss = 0.4f;       ///< Strength of the highlight and the rim light.
  float metal = 0.f;        ///< How far it mirrors the sky and the ground.
  bool unlit = false;
  bool twoSided = false;
  bool onTop = false;   ///< Ignores what stands in front of it.
  bool behind = false;  ///< Drawn only where something nearer hides it: the silhouette of a thing behind a wall.
  Blend blend = Blend::Opaque;
  float rim = 0.f;  ///< How far it fades where it faces the eye, as shields do. Needs a blend and light.
  int queue = 0;    ///< Lower draws first; 0 is the usual queue of its blend.

  Ref<Texture> texture;  ///< Multiplies the colour. It takes the place of the pattern.
  Pattern pattern = Pattern::None;
  Color patternColor{0.f, 0.f, 0.f, 0.25f};  ///< Laid over `color` by its alpha.
  float patternGlow = 0.f;
  float patternSize = 1.f;  ///< Units that one repeat of the pattern covers.
  Vec2 tiling{1.f};
  Vec2 offset{0.f};
  Vec2 scroll{0.f};  ///< Added to the offset for each second of game time.

  float dissolve = 0.f;  ///< 0 is whole and 1 gone.
  bool dissolveDownward = true;

  int Queue() const { return queue != 0 ? queue : blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue; }
  /// Lit, solid and untextured. The plain slots of a model are drawn in one call.
  bool IsPlain() const;
  /// Answers false for a property that stands for no field.
  bool Apply(const PropertyBlock::Entry& property);
  void Apply(const PropertyBlock& block);
  bool operator==(const Surface&) const = default;
};

}  // namespace engine
