#pragma once

#include <functional>

#include "engine/text/text.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_group.h"
#include "game/foundation/singleton.h"

namespace qz {

/// Which button of the message box was pressed.
struct ClickedEventData {
  bool isPositive = false;
};

/// The game's one modal message box: a title, a message, room for custom content, and a positive and a negative
/// button. Fill the texts, `Show` it, and subscribe to `OnButtonClicked`, which lasts for one showing.
class MessageManager : public Singleton<MessageManager> {
 public:
  using ClickHandler = std::function<void(const ClickedEventData&)>;

  static Ref<Canvas> Canvas();
  static Ref<UiGroup> CanvasGroup();
  static std::string Title();
  static void SetTitle(std::string text);
  static std::string Message();
  static void SetMessage(std::string text);
  static float MessageTextSize();
  static void SetMessageTextSize(float size);
  static std::string PositiveText();
  static void SetPositiveText(std::string text);
  static std::string NegativeText();
  static void SetNegativeText(std::string text);

  static void Show(bool positiveBtnActive = true, bool negativeBtnActive = false, bool autoHide = true);
  /// Hides without telling any click subscriber.
  static void Hide(std::function<void()> onHidden = nullptr);
  static void Hide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden = nullptr);
  static void NotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData);
  /// The captions "Okay" and "No Thanks" and the first message size. Title and message stay.
  static void ResetPropertiesToDefault();
  /// Puts an instance of the template beside the message, in place of the one before.
  static Ref<SceneObject> AddCustomContent(Ref<SceneObject> content);

  /// Every subscriber is dropped when the box has hidden.
  static Event<ClickedEventData>& OnButtonClicked();
  static bool IsAutoHide();

 protected:
  void OnCreateInstance() override;
  virtual void HandlePositiveBtnClicked();
  virtual void HandleNegativeBtnClicked();
  virtual void InstanceNotifyEventButtonClicked(std::optional<ClickedEventData> clickedEventData);
  virtual void InstanceShow(bool positiveBtnActive, bool negativeBtnActive, bool autoHide);
  virtual void InstanceHide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden);
  virtual void InstanceResetPropertiesToDefault();
  virtual Ref<SceneObject> InstanceAddCustomContent(Ref<SceneObject> content);

 private:
  ENGINE_TYPE(MessageManager, Singleton<MessageManager>);
  static MessageManager& The();
  void Press(bool positive);

  int sortingOrder = 32767;
  Ref<engine::Canvas> canvas;
  Ref<UiGroup> canvasGroup;
  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Button> positiveBtn;
  Ref<Text> positiveText;
  Ref<Button> negativeBtn;
  Ref<Text> negativeText;

  Tween fade;
};

}  // namespace qz
