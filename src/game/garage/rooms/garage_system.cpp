/*
 * Keeps three things in step: the saved selected flag of each room, the marked cell in the row and
 * the room model that stands in the scene. InitCell builds cells and models once at start, and
 * from then on events drive the screen. PreviewGarageHandle is where a room is swapped, and
 * closing runs it again to bring the saved room back. OnLoadCell repaints the cells after a
 * balance, an ownership or the selection changes. The button at the end raises the Show event that
 * opens the screen.
 */
#include "game/garage/rooms/garage_system.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/garage_events.h"
#include "game/garage/rooms/garage_cell_ui.h"
#include "game/garage/rooms/garage_model_handle.h"
#include "game/garage/rooms/garage_so.h"
#include "game/home/home_events.h"
#include "game/home/shell/main_screen_ui.h"

namespace qz {

// The references marked REQUIRED are used below without a null check, while the optional ones that
// are used are tested first.
ENGINE_DESCRIBE(GarageSystem) {
  FIELD(m_DurationAnimationTransitonGarage);
  FIELD(m_SnapDuration);
  REQUIRED(m_MainCanvasGroup);
  REQUIRED(m_GarageCellUIPrefab);
  FIELD(m_ScrollRect);
  REQUIRED(m_ContentCell);
  FIELD(m_GarageHolder);
  FIELD(m_CloseButton);
  REQUIRED(m_GarageManagerSO);
  ACTION(OnShow);
  ACTION(OnHide);
  ACTION(OnClickCloseButton);
}

namespace {
constexpr const char* kCovering = "GarageUI";

// Null when there is no currency manager, so the caller tests the result before listening to it.
Ref<CurrencySO> Balance(CurrencyType type) {
  const auto currencies = CurrencyManager::Instance();
  return currencies ? currencies->GetCurrencySO(type) : nullptr;
}
}  // namespace

void GarageSystem::OnCreate() {
  GameEventHandler::AddActionEvent(GarageEvent::Show, this, &GarageSystem::OnShow);
  GameEventHandler::AddActionEvent(GarageEvent::PreviewGarage, this, &GarageSystem::PreviewGarageHandle);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonShop, this, &GarageSystem::OnClickButtonShop);
  // A buy type serves as the event code here: raising it closes the screen just as the close
  // button does.
  GameEventHandler::AddActionEvent(BuyType::Transformer_King, this, &GarageSystem::OnClickCloseButton);
  if (m_CloseButton) m_CloseButton->onClick.Add(this, &GarageSystem::OnClickCloseButton);
}

// The balance listeners may come before the cells: until InitCell has run, OnLoadCell loops over
// an empty list.
void GarageSystem::OnStart() {
  for (const CurrencyType type : {CurrencyType::Standard, CurrencyType::Premium}) {
    if (const Ref<CurrencySO> balance = Balance(type))
      balance->onValueChanged.Add(this, [this](auto) { OnLoadCell(); });
  }
  InitCell();
}

void GarageSystem::OnDestroy() {
  GameEventHandler::RemoveActionEvent(GarageEvent::Show, this);
  GameEventHandler::RemoveActionEvent(GarageEvent::PreviewGarage, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonShop, this);
  GameEventHandler::RemoveActionEvent(BuyType::Transformer_King, this);
  // A screen destroyed while open takes its own entry off the main screen, since OnHide will not
  // run for it any more. The Hide event is not raised in this case.
  if (m_IsShow) {
    if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->RemovePopup(kCovering);
  }
}

// Gives null for a room that has no model of its own, so callers check before they show it.
Ref<GarageModelHandle> GarageSystem::ModelOf(const Ref<GarageSO>& garage) const {
  for (const auto& [room, model] : m_DissolveGarageModels) {
    if (room == garage) return model;
  }
  return nullptr;
}

// Works in passes whose order matters: the selected room must be settled before the models are
// made, because that decides which model starts active.
void GarageSystem::InitCell() {
  m_GarageCellUIs.clear();
  m_DissolveGarageModels.clear();
  m_SelectingGarage = nullptr;
  const auto& rooms = m_GarageManagerSO->GarageSOs();
  for (const Ref<GarageSO>& room : rooms) {
    // Empty entries get no cell, so a cell's index can differ from the room's place in the
    // manager's list. With the list A, empty, B, room B is cell 1 though its place is 2.
    if (!room) continue;
    const Ref<GarageCellUI> cell = Instantiate(m_GarageCellUIPrefab, m_ContentCell->object());
    cell->object()->SetActive(true);
    cell->Load(room);
    m_GarageCellUIs.push_back(cell);
    // Only an owned room can be the selected one: a stray key of another is dropped.
    if (room->IsSelected() && !room->IsOwned()) room->UnSelect();
    if (room->IsSelected()) m_SelectingGarage = cell;
  }
  // Two selected rooms, as a damaged save may hold: the last one listed stays.
  for (const Ref<GarageCellUI>& cell : m_GarageCellUIs) {
    if (cell != m_SelectingGarage && cell->garageSO()->IsSelected()) cell->garageSO()->UnSelect();
  }
  for (const Ref<GarageCellUI>& cell : m_GarageCellUIs) {
    const Ref<GarageSO> room = cell->garageSO();
    // Such a room still has a cell and can be previewed; the others are then hidden and nothing is
    // shown in their place.
    if (!room->Room()) continue;
    const Ref<GarageModelHandle> model = Instantiate(room->Room());
    model->object()->SetActive(cell == m_SelectingGarage);
    m_DissolveGarageModels.emplace_back(room, model);
  }
  if (!m_SelectingGarage && !m_GarageCellUIs.empty()) {
    // The first run: the first room is the player's, and stands around the robot.
    m_SelectingGarage = m_GarageCellUIs.front();
    const Ref<GarageSO> first = m_SelectingGarage->garageSO();
    // OnOwn fires here before this screen listens to it, which is why the cells are reloaded by
    // hand just below.
    if (!first->IsOwned()) first->Own();
    first->Select();
    OnLoadCell();
    // Forced, because the cell is already m_SelectingGarage and an unforced preview of it would
    // return at once without showing the model.
    PreviewGarageHandle(EventParams::Of(m_SelectingGarage, true));
  }
  for (const Ref<GarageSO>& room : rooms) {
    if (room) room->OnOwn.Add(this, &GarageSystem::OnLoadCell);
  }
}

void GarageSystem::OnLoadCell() {
  for (const Ref<GarageCellUI>& cell : m_GarageCellUIs) {
    if (cell) cell->Load(cell->garageSO());
  }
}

// Parameter 0 is the cell and parameter 1 an optional bool that forces the preview; when it is
// absent the preview is not forced.
void GarageSystem::PreviewGarageHandle(const EventParams& parameters) {
  const Ref<GarageCellUI> cell = parameters.Find<GarageCellUI>(0);
  if (!cell) return;
  const auto force = parameters.TryGet<bool>(1);
  const bool forced = force && *force;
  if (!forced && (cell == m_SelectingGarage || !m_IsCanTransitionGarage)) return;
  // The flag is down only while this method swaps marks and models, so it turns away an unforced
  // preview or a close that is raised from inside the swap.
  m_IsCanTransitionGarage = false;
  m_PreviousGarage = m_SelectingGarage;
  m_SelectingGarage = cell;
  for (const Ref<GarageCellUI>& each : m_GarageCellUIs) each->PreviewUnSelect();
  cell->PreviewSelect();
  // Hides every other model and not just the previous one, so one room at most is left on show
  // whatever came before.
  for (const auto& [room, model] : m_DissolveGarageModels) {
    if (model && room != cell->garageSO()) model->Hide();
  }
  if (const Ref<GarageModelHandle> model = ModelOf(cell->garageSO())) model->Show();
  m_IsCanTransitionGarage = true;
  const Ref<GarageSO> room = cell->garageSO();
  // An unowned room is only looked at: it becomes m_SelectingGarage, but the saved selection stays
  // with the room that had it.
  if (!room->IsOwned()) return;
  for (const Ref<GarageCellUI>& each : m_GarageCellUIs) {
    if (each->garageSO()->IsOwned()) each->garageSO()->UnSelect();
  }
  // The previous cell can be the new one, as in the forced preview of the first run. Clearing
  // therefore comes before Select; the other way round the room would lose the flag it has just
  // got.
  if (m_PreviousGarage) m_PreviousGarage->garageSO()->UnSelect();
  room->Select();
  OnLoadCell();
}

// Reads the saved flags and not m_SelectingGarage, so an unowned room on preview does not count.
// Gives -1 when no room is selected.
int GarageSystem::FirstSelectedIndex() const {
  for (size_t i = 0; i < m_GarageCellUIs.size(); ++i) {
    if (m_GarageCellUIs[i]->garageSO()->IsSelected()) return static_cast<int>(i);
  }
  return -1;
}

void GarageSystem::OnShow() {
  // A second Show while open is ignored, which keeps AddPopup and RemovePopup in pairs.
  if (m_IsShow) return;
  SnapToIndex(FirstSelectedIndex());
  m_IsShow = true;
  m_MainCanvasGroup->Show();
  if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->AddPopup(kCovering);
  OnLoadCell();
}

void GarageSystem::OnHide() {
  if (!m_IsShow) return;
  // Cleared before the Hide event goes out, so a listener that asks finds the screen closed and a
  // nested call returns at once.
  m_IsShow = false;
  m_MainCanvasGroup->Hide();
  if (const Ref<MainScreenUI> screen = MainScreenUI::Instance()) screen->RemovePopup(kCovering);
  GameEventHandler::Invoke(GarageEvent::Hide);
}

// Closing puts the selected room back when an unowned one was on show.
void GarageSystem::OnClickCloseButton() {
  if (!m_IsCanTransitionGarage) return;
  // Does nothing when the screen is already closed, but the steps after it still run, so the shop
  // event also brings the selected room back.
  OnHide();
  for (const Ref<GarageCellUI>& cell : m_GarageCellUIs) cell->PreviewUnSelect();
  if (m_GarageCellUIs.empty()) return;
  const int selected = FirstSelectedIndex();
  const Ref<GarageCellUI> cell = m_GarageCellUIs[selected < 0 ? 0 : selected];
  cell->PreviewSelect();
  // Not forced: if the selected room is already on show the call ends at its first check. If A is
  // selected and C was only previewed, this hides C and shows A again.
  PreviewGarageHandle(EventParams::Of(cell, false));
}

void GarageSystem::SnapToIndex(int index) {
  if (m_GarageCellUIs.empty()) return;
  // An index of -1, meaning no selected room, becomes the first cell.
  index = std::clamp(index, 0, static_cast<int>(m_GarageCellUIs.size()) - 1);
  const Ref<UiRect> first = m_GarageCellUIs.front()->object()->Get<UiRect>();
  const Ref<UiRect> viewport = m_ScrollRect ? m_ScrollRect->viewport() : nullptr;
  const float cellWidth = first ? first->size().x : 0.f;
  // The furthest the row can move before its end meets the viewport's edge; 0 when all of it fits.
  // With cells 300 wide, content 2000 and a viewport of 1000 the limit is 1000: index 2 gives 350
  // * 2 = 700, while index 4 gives 1400 and is held at 1000.
  const float room = std::max(0.f, m_ContentCell->size().x - (viewport ? viewport->size().x : 0.f));
  const float offset = std::clamp((cellWidth + 50.f) * static_cast<float>(index), 0.f, room);
  tween::MoveAnchoredX(m_ContentCell, -offset, 0.5f).Ease(Ease::InOutQuad);
}

// The button.

ENGINE_DESCRIBE(GarageButtonHandle) {
  FIELD(m_GarageButton);
  FIELD(m_NewTag);
  FIELD(m_Sunbunrst);
  FIELD(m_CanvasGroupVisibility);
  REQUIRED(m_OnClickedTheFirstTime);
  FIELD(m_GarageManagerSO);
  REQUIRED(m_SingleFTUE);
  ACTION(OnClick);
}

void GarageButtonHandle::OnCreate() {
  if (const Ref<Button> button = object()->Get<Button>()) button->onClick.Add(this, &GarageButtonHandle::OnClick);
}

void GarageButtonHandle::OnStart() {
  // Decided once at start; without a manager the button is shown.
  object()->SetActive(!m_GarageManagerSO || m_GarageManagerSO->IsDisplayed());
  Refresh();
}

void GarageButtonHandle::Refresh() {
  // The tag and the rays stay until the first click that counts, as the flag is set only in
  // OnClick.
  const bool fresh = !m_OnClickedTheFirstTime->value();
  if (m_NewTag) m_NewTag->SetActive(fresh);
  if (m_Sunbunrst) m_Sunbunrst->SetActive(fresh);
}

void GarageButtonHandle::OnClick() {
  // A click before this flag is set changes nothing, so the new tag is still there afterwards.
  if (!m_SingleFTUE->value()) return;
  m_OnClickedTheFirstTime->SetValue(true);
  Refresh();
  GameEventHandler::Invoke(GarageEvent::Show);
}

}  // namespace qz
