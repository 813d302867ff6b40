/*
 * Runs the one message box: most static calls go through The() to the instance, which fades a
 * canvas group in and out and turns button presses into events. Click subscribers, the auto-hide
 * choice, the first text size and the custom content sit in a per-run state outside the component.
 * A press either raises the event at once or, with auto-hide, travels with the hide and is raised
 * when the fade completes. That completion also empties the title and message, so they have to be
 * set again for each showing.
 */
#include "game/framework/messages/message_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/localization_helper.h"

namespace qz {

ENGINE_DESCRIBE(MessageManager) {
  FIELD(sortingOrder).Note("Given to the canvas at each showing, so that the box covers every other screen.");
  // Used below without a null check, as are the other required references, so each must be set.
  REQUIRED(canvas);
  REQUIRED(canvasGroup);
  REQUIRED(titleText);
  REQUIRED(messageText);
  REQUIRED(positiveBtn);
  REQUIRED(positiveText);
  REQUIRED(negativeBtn);
  REQUIRED(negativeText);
}

namespace {

constexpr float kFadeTime = 0.5f;

/// What belongs to the box rather than to one component.
struct MessageBoxState {
  Event<ClickedEventData> onButtonClicked;
  bool isAutoHide = false;
  float defaultMessageTextSize = 0.f;
  // The instance made from the caller's template, not the template itself; null when there is
  // none.
  Ref<SceneObject> customContent;
};

// Needs no instance, so OnButtonClicked and IsAutoHide work even where The() would throw.
MessageBoxState& State() { return PerRun<MessageBoxState>(); }

}  // namespace

MessageManager& MessageManager::The() {
  const Ref<MessageManager> instance = Instance();
  if (!instance) throw std::runtime_error("There is no message box");
  return *instance;
}

Ref<Canvas> MessageManager::Canvas() { return The().canvas; }
Ref<UiGroup> MessageManager::CanvasGroup() { return The().canvasGroup; }
std::string MessageManager::Title() { return The().titleText->text(); }
void MessageManager::SetTitle(std::string text) { The().titleText->SetText(std::move(text)); }
std::string MessageManager::Message() { return The().messageText->text(); }
void MessageManager::SetMessage(std::string text) { The().messageText->SetText(std::move(text)); }
float MessageManager::MessageTextSize() { return The().messageText->fontSize(); }
void MessageManager::SetMessageTextSize(float size) { The().messageText->SetFontSize(size); }
std::string MessageManager::PositiveText() { return The().positiveText->text(); }
void MessageManager::SetPositiveText(std::string text) { The().positiveText->SetText(std::move(text)); }
std::string MessageManager::NegativeText() { return The().negativeText->text(); }
void MessageManager::SetNegativeText(std::string text) { The().negativeText->SetText(std::move(text)); }

void MessageManager::Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
  The().InstanceShow(positiveBtnActive, negativeBtnActive, autoHide);
}

// Without click data no event is raised, yet the subscribers are still dropped when the fade
// completes.
void MessageManager::Hide(std::function<void()> onHidden) { Hide(std::nullopt, std::move(onHidden)); }

void MessageManager::Hide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden) {
  The().InstanceHide(clickedEventData, std::move(onHidden));
}

void MessageManager::NotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData) {
  The().InstanceNotifyEventButtonClicked(clickedEventData);
}

void MessageManager::ResetPropertiesToDefault() { The().InstanceResetPropertiesToDefault(); }

Ref<SceneObject> MessageManager::AddCustomContent(Ref<SceneObject> content) {
  return The().InstanceAddCustomContent(content);
}

Event<ClickedEventData>& MessageManager::OnButtonClicked() { return State().onButtonClicked; }

bool MessageManager::IsAutoHide() { return State().isAutoHide; }

void MessageManager::OnCreateInstance() {
  State().defaultMessageTextSize = messageText->fontSize();
  positiveBtn->onClick.Add(this, &MessageManager::HandlePositiveBtnClicked);
  negativeBtn->onClick.Add(this, &MessageManager::HandleNegativeBtnClicked);
  canvasGroup->SetInteractable(false);
  canvasGroup->SetBlocks(false);
  canvasGroup->SetAlpha(0.f);
  canvasGroup->object()->SetActive(false);
}

void MessageManager::HandlePositiveBtnClicked() { Press(true); }

void MessageManager::HandleNegativeBtnClicked() { Press(false); }

void MessageManager::Press(bool positive) {
  const ClickedEventData data{positive};
  // With auto-hide, subscribers hear of the press once the box has faded out.
  if (State().isAutoHide) {
    InstanceHide(data, nullptr);
  } else {
    InstanceNotifyEventButtonClicked(data);
  }
}

void MessageManager::InstanceNotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData) {
  if (clickedEventData) State().onButtonClicked.Raise(*clickedEventData);
}

void MessageManager::InstanceShow(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
  State().isAutoHide = autoHide;
  positiveBtn->object()->SetActive(positiveBtnActive);
  negativeBtn->object()->SetActive(negativeBtnActive);
  canvas->SetSortingOrder(sortingOrder);
  // Ends a hide still fading, so that the two fades do not pull the alpha opposite ways.
  fade.Kill();
  canvasGroup->object()->SetActive(true);
  canvasGroup->SetInteractable(true);
  canvasGroup->SetBlocks(true);
  // Unscaled, so that it also shows while the game is paused.
  fade = tween::Fade(canvasGroup, 1.f, kFadeTime).Unscaled();
}

void MessageManager::InstanceHide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden) {
  // Input stops before the fade rather than after it, so a second press cannot start another hide
  // during the half second.
  canvasGroup->SetInteractable(false);
  canvasGroup->SetBlocks(false);
  fade.Kill();
  // The data and the callback are captured by copy, because the fade completes after this call has
  // returned.
  fade = tween::Fade(canvasGroup, 0.f, kFadeTime).Unscaled().OnComplete(this, [this, clickedEventData, onHidden] {
    MessageBoxState& state = State();
    canvasGroup->object()->SetActive(false);
    titleText->SetText("");
    messageText->SetText("");
    messageText->SetFontSize(state.defaultMessageTextSize);
    if (state.customContent) Destroy(std::exchange(state.customContent, nullptr));
    // The order matters: onHidden runs first, then the held press is raised, and only then are the
    // subscribers dropped; clearing earlier would lose the press.
    if (onHidden) onHidden();
    InstanceNotifyEventButtonClicked(clickedEventData);
    // A subscription lasts for one showing.
    state.onButtonClicked.Clear();
  });
}

void MessageManager::InstanceResetPropertiesToDefault() {
  positiveText->SetText(LocalizationHelper::TranslateTerm(LocalizationTerm::MessageManager_Okay));
  negativeText->SetText(LocalizationHelper::TranslateTerm(LocalizationTerm::MessageManager_NoThanks));
  messageText->SetFontSize(State().defaultMessageTextSize);
}

Ref<SceneObject> MessageManager::InstanceAddCustomContent(Ref<SceneObject> content) {
  MessageBoxState& state = State();
  // Also the way to remove content: a null template gets no further than the next line.
  if (state.customContent) DestroyNow(std::exchange(state.customContent, nullptr));
  if (!content) return nullptr;
  state.customContent = Instantiate(content, messageText->object()->Parent());
  // A template without layout settings keeps its own height as the least: one 240 units high gets
  // a minimum of 240, so a layout does not squeeze it below that. One with its own LayoutItem is
  // left as it is.
  if (!state.customContent->Get<LayoutItem>()) {
    const Ref<LayoutItem> item = state.customContent->Add<LayoutItem>();
    if (const Ref<UiRect> rect = state.customContent->Get<UiRect>()) item->SetMin(kVertical, rect->size().y);
  }
  return state.customContent;
}

}  // namespace qz
