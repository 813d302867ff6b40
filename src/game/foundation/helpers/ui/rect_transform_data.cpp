/*
 * Copies a rectangle's placement into plain values and writes it back to any rectangle. Several of
 * the values overlap, so the order of the writes in `ApplyDataTo` matters.
 */
#include "game/foundation/helpers/ui/rect_transform_data.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(RectTransformData) {
  FIELD(m_AnchoredPosition3D);
  FIELD(m_AnchorMin);
  FIELD(m_AnchorMax);
  FIELD(m_SizeDelta);
  FIELD(m_Pivot);
  FIELD(m_OffsetMin);
  FIELD(m_OffsetMax);
}

void RectTransformData::RetrieveDataFrom(Ref<UiRect> rect) {
  // The anchored position has two axes only; the depth comes from the scene object.
  m_AnchoredPosition3D = Vec3(rect->anchoredPosition(), rect->object()->LocalPosition().z);
  m_AnchorMin = rect->anchorMin();
  m_AnchorMax = rect->anchorMax();
  m_SizeDelta = rect->sizeDelta();
  m_Pivot = rect->pivot();
  m_OffsetMin = rect->offsetMin();
  m_OffsetMax = rect->offsetMax();
}

void RectTransformData::ApplyDataTo(Ref<UiRect> rect) const {
  // Changes the depth alone: x and y are put back as they were read.
  rect->object()->SetLocalPosition(WithZ(rect->object()->LocalPosition(), m_AnchoredPosition3D.z));
  rect->SetAnchoredPosition(anchoredPosition());
  rect->SetAnchors(m_AnchorMin, m_AnchorMax);
  rect->SetSizeDelta(m_SizeDelta);
  rect->SetPivot(m_Pivot);
  rect->SetOffsets(m_OffsetMin, m_OffsetMax);
}

}  // namespace qz
