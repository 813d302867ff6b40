/*
 * Creates notices from a prefab, gives them their text and place, and hands them back to the
 * caller. The static Show methods work through the singleton, so they need a ToastUI to exist and
 * throw otherwise. The component also listens on the bus and turns the code for an unavailable ad
 * into a translated notice.
 */
#include "game/shop/toast_ui.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/framework/localization_helper.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(ToastUI) {
  FIELD(m_DefaultPosition);
  REQUIRED(m_NoticeTextPrefab);
  REQUIRED(m_Container);
}

void ToastUI::OnStart() {
  GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAdNotAvailableNotice, this,
                                   &ToastUI::OnShowAdNotAvailableNotice);
}

void ToastUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnShowAdNotAvailableNotice, this,
                                      &ToastUI::OnShowAdNotAvailableNotice);
}

void ToastUI::OnShowAdNotAvailableNotice() {
  Show(LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Desc_Oops));
}

Ref<NoticeFadeText> ToastUI::Show(std::string message, Ref<SceneObject> parent) {
  const Ref<ToastUI> toasts = Instance();
  // The instance is needed already here for its default position, before the other overload makes
  // its own check.
  if (!toasts) throw std::runtime_error("There is no ToastUI");
  return Show(std::move(message), toasts->m_DefaultPosition, parent);
}

Ref<NoticeFadeText> ToastUI::Show(std::string message, Vec2 anchoredPos, Ref<SceneObject> parent) {
  const Ref<ToastUI> toasts = Instance();
  if (!toasts) throw std::runtime_error("There is no ToastUI");
  // Each call makes a new notice and no reference is kept here, so a second one does not replace
  // the first.
  const Ref<NoticeFadeText> notice =
      Instantiate(toasts->m_NoticeTextPrefab, parent ? parent : toasts->m_Container->object());
  notice->SetText(std::move(message));
  // The position is relative to the anchors in the chosen parent, so the same value can land
  // elsewhere on screen under another parent.
  notice->Get<UiRect>()->SetAnchoredPosition(anchoredPos);
  return notice;
}

}  // namespace qz
