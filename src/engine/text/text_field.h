#pragma once

#include <string>

#include "engine/content/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Text;
struct InputEvent;

/// What may be typed. Letters and digits are those of ASCII.
ENGINE_ENUM(TextFilter, Any, Integer, Decimal, Alphanumeric);

/// One line that the player types into. A tap begins the edit; Enter, a press elsewhere or hiding it ends the edit,
/// and Escape ends it with the text it began with. Its text is always valid UTF-8 and shows without reading tags.
class TextField : public Control, public ClickHandler {
 public:
  const std::string& text() const { return text_; }
  /// Passes the filter and the limit, and raises `onChanged` if that is a change.
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);

  /// In characters; 0 for none.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  void SetFilter(TextFilter filter);
  /// Whether typed ASCII letters become capitals, after the filter has let them in.
  void SetUpperCase(bool upperCase) { upperCase_ = upperCase; }

  /// The field that takes the keyboard, if any.
  static Ref<TextField> Focused();
  bool IsEditing() const { return Focused() == this; }
  void BeginEdit();
  void EndEdit();
  void OnPointerClick(const PointerEvent& event) override;

  ActionList<std::string> onChanged;
  ActionList<std::string> onEndEdit;

 private:
  ENGINE_TYPE(TextField, Control);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Take(const InputEvent& input);
  /// Puts what is allowed of `typed` in place of `count` characters, and the caret after it. True for a change.
  bool Replace(size_t first, size_t count, const std::string& typed);
  bool Allows(const std::u32string& characters, size_t place, char32_t typed) const;
  void Show();

  Ref<Text> label_;
  Ref<SceneObject> placeholder_;  ///< Active while it is empty and idle.
  Ref<SceneObject> caret_;        ///< Blinks at the place of typing.
  std::string text_;
  int characterLimit_ = 0;
  TextFilter filter_ = TextFilter::Any;
  bool upperCase_ = false;

  size_t caretPlace_ = 0;  ///< In characters.
  float blinkStart_ = 0.f;
  std::string textBeforeEdit_;
};

}  // namespace engine
