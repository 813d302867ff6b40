#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// The placement of an interface rectangle, kept as a value.
struct RectTransformData {
  ENGINE_RECORD(RectTransformData);

  RectTransformData() = default;
  explicit RectTransformData(Ref<UiRect> rect) { RetrieveDataFrom(rect); }

  void RetrieveDataFrom(Ref<UiRect> rect);
  /// The offsets are written last, so they decide the edges.
  void ApplyDataTo(Ref<UiRect> rect) const;

  Vec2 anchoredPosition() const { return Vec2(m_AnchoredPosition3D); }
  void SetAnchoredPosition(Vec2 position) { m_AnchoredPosition3D = Vec3(position, 0.f); }

  Vec3 m_AnchoredPosition3D;
  Vec2 m_AnchorMin, m_AnchorMax;
  Vec2 m_SizeDelta;
  Vec2 m_Pivot;
  Vec2 m_OffsetMin, m_OffsetMax;
};

inline void ApplyRectTransformData(Ref<UiRect> rect, const RectTransformData& data) { data.ApplyDataTo(rect); }

}  // namespace qz
