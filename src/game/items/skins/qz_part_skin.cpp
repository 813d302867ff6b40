/*
 * Chooses which skin a part's model wears and puts its materials on the renderers. A skin may come
 * from the part itself, a game event or an optional list. Each goes through EquipSkin, which
 * remembers it and asks for its materials; when these arrive, UpdateSkin applies them. Event
 * subscriptions last from OnCreate to OnDestroy, the list's from OnStart.
 */
#include "game/items/skins/qz_part_skin.h"

#include "engine/render/renderer.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/items/items_events.h"
#include "game/items/list/item_list_view.h"
#include "game/items/parts/qz_part_so.h"
#include "game/items/skins/skin_modules.h"
#include "game/items/skins/skin_so.h"

namespace qz {

ENGINE_DESCRIBE(QZPartSkin::SkinPair) {
  REQUIRED(m_MeshRenderers);
  REQUIRED(m_MaterialIndices);
}

ENGINE_DESCRIBE(QZPartSkin) {
  FIELD(m_SkinPairs);
  FIELD(m_PartSO);
  FIELD(m_SkinListView);
}

void QZPartSkin::SetPartSO(Ref<QZPartSO> part) {
  m_PartSO = part;
  // A null part is stored too, but the model keeps the materials it has on.
  if (part) EquipCurrentSkin(part);
}

void QZPartSkin::EquipCurrentSkin(Ref<QZPartSO> part) {
  if (!part) return;
  if (const auto skins = part->GetModule<AbstractSkinItemModule>()) EquipSkin(skins->currentSkin());
}

void QZPartSkin::EquipSkin(Ref<SkinSO> skin) {
  if (!skin) return;
  // Recorded before the request, because the callback compares against it and would reject this
  // skin if it ran at once.
  m_CurrentSkin = skin;
  skin->GetOrLoadSkinResources([self = Ref<QZPartSkin>(this), skin](const SkinSO::Materials& materials) {
    // Loading can outlast this component, hence the test of self.
    if (self && self->m_CurrentSkin == skin) self->UpdateSkin(materials);
  });
}

void QZPartSkin::UpdateSkin(const std::vector<Ref<Material>>& materials) {
  if (materials.empty()) return;
  for (const SkinPair& pair : m_SkinPairs) {
    // With two materials, indices 0 and 1 fit while 0 and 2 do not; one bad index skips the whole
    // pair.
    const bool fits = std::ranges::all_of(
        pair.m_MaterialIndices, [&](int index) { return index >= 0 && index < static_cast<int>(materials.size()); });
    if (!fits) continue;
    std::vector<Ref<Material>> slots;
    for (const int index : pair.m_MaterialIndices) slots.push_back(materials[index]);
    for (const Ref<Renderer>& renderer : pair.m_MeshRenderers) {
      if (renderer) renderer->SetSharedMaterials(slots);
    }
  }
}

void QZPartSkin::OnSkinSelected(const SelectedEventData& eventData) {
  const auto skin = eventData.itemSO().As<SkinSO>();
  if (!m_PartSO || !skin || !skin->partSO) return;
  if (Wears(skin->partSO)) EquipSkin(skin);
}

bool QZPartSkin::Wears(const Ref<QZPartSO>& owner) const {
  if (!m_PartSO || !owner) return false;
  const bool wheelsOfThatBody = owner->PartType() == QZPartType::Body && m_PartSO->PartType() == QZPartType::Wheels;
  // Comparing guids rather than references lets a copy with the same guid match its original.
  return wheelsOfThatBody || m_PartSO->guid() == owner->guid();
}

void QZPartSkin::OnCreate() {
  // Robots built from copies of the part (the build screen's, the main screen's) follow the real one's changes.
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnSkinChanged, this, [this](const EventParams& params) {
    // Parameter 1 is the part and 2 the skin. Only the part's own guid counts here, without the
    // rule for wheels that Wears adds.
    const auto part = params.Find<QZPartSO>(1);
    if (part && m_PartSO && part->guid() == m_PartSO->guid()) EquipSkin(params.Find<SkinSO>(2));
  });
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnSkinPreviewed, this, [this](const EventParams& params) {
    if (Wears(params.Find<QZPartSO>(1))) EquipSkin(params.Find<SkinSO>(2));
  });
  // A skin tried on in the info popup comes off with it.
  GameEventHandler::AddActionEvent(CharacterUIEventCode::PureOnClosePopup, this,
                                   [this] { EquipCurrentSkin(m_PartSO); });
}

void QZPartSkin::OnStart() {
  if (m_SkinListView) m_SkinListView->onItemSelected.Add(this, &QZPartSkin::OnSkinSelected);
  // A skin asked for before the start, for instance through SetPartSO, is not replaced.
  if (!m_CurrentSkin) EquipCurrentSkin(m_PartSO);
}

void QZPartSkin::OnDestroy() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnSkinChanged, this);
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnSkinPreviewed, this);
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::PureOnClosePopup, this);
  if (m_SkinListView) m_SkinListView->onItemSelected.Remove(this, &QZPartSkin::OnSkinSelected);
}

}  // namespace qz
