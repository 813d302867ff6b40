/*
 * Lets one field at a time take the keyboard and edit its text. BeginEdit claims the focus that
 * all fields of a run share, OnFrame passes the frame's input to Take, and EndEdit gives the focus
 * up. Edits go through Replace, which works on decoded characters, filters what comes in and
 * stores UTF-8 again; Show then brings label, placeholder and caret up to date. Replace raises no
 * event, so its callers decide whether onChanged hears of a change.
 */
#include "engine/text/text_field.h"

#include <cctype>

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_input.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1.f;

/// Who has the keyboard.
struct Focus {
  Ref<TextField> field;
};

}  // namespace

ENGINE_DESCRIBE(TextField) {
  FIELD_AS(label_, "label").required = true;
  FIELD_AS(placeholder_, "placeholder");
  FIELD_AS(caret_, "caret");
  FIELD_AS(text_, "text");
  FIELD_AS(characterLimit_, "characterLimit");
  FIELD_AS(filter_, "filter");
  FIELD_AS(upperCase_, "upperCase");
  FIELD(onChanged);
  FIELD(onEndEdit);
  ACTION(BeginEdit);
  ACTION(SetText);
}

void TextField::SetText(const std::string& text) {
  // The argument may be text_ itself, as in SetFilter: Replace reads it whole before it writes
  // text_.
  if (Replace(0, std::u32string::npos, text)) onChanged.Raise(std::string(text_));
}

void TextField::SetTextSilently(const std::string& text) { Replace(0, std::u32string::npos, text); }

void TextField::SetCharacterLimit(int limit) {
  characterLimit_ = limit;
  // Puts the present text through the new limit: "abcdef" under a limit of 4 becomes "abcd" and
  // raises onChanged. The caret moves to the end.
  SetText(text_);
}

void TextField::SetFilter(TextFilter filter) {
  filter_ = filter;
  SetText(text_);
}

Ref<TextField> TextField::Focused() { return PerRun<Focus>().field; }

void TextField::BeginEdit() {
  if (IsEditing() || !CanBeUsed()) return;
  // Must come before the focus moves, or the other field's EndEdit would return at once and raise
  // nothing.
  if (const Ref<TextField> other = Focused()) other->EndEdit();
  PerRun<Focus>().field = this;
  textBeforeEdit_ = text_;
  caretPlace_ = DecodeUtf8(text_).size();
  blinkStart_ = Time::RealNow();
  Show();
}

void TextField::EndEdit() {
  if (!IsEditing()) return;
  // Cleared first, so that Show hides the caret and a listener that calls EndEdit again does
  // nothing.
  PerRun<Focus>().field = nullptr;
  Show();
  onEndEdit.Raise(std::string(text_));  // A copy, since a listener may put the old text back.
}

void TextField::OnPointerClick(const PointerEvent& event) {
  // The tap that begins an edit leaves the caret at the end; later taps place it.
  if (!IsEditing()) return BeginEdit();
  const std::optional<Vec2> tap = label_->rect()->ScreenToLocal(event.position);
  if (!tap) return;
  const auto distance = [&](size_t place) { return std::abs(label_->CaretPosition(int(place)).x - tap->x); };
  const size_t length = DecodeUtf8(text_).size();
  // Walks right while the next gap is as near to the tap or nearer. With gaps at 0, 10 and 22 and
  // a tap at 14, the distances 14, 4 and 8 stop it at place 1.
  caretPlace_ = 0;
  while (caretPlace_ < length && distance(caretPlace_ + 1) <= distance(caretPlace_)) ++caretPlace_;
}

void TextField::OnEnable() {
  Base::OnEnable();
  label_->SetReadsTags(false);
  // Puts the text read from content through the filter and the limit without telling listeners.
  SetTextSilently(text_);
}

void TextField::OnDisable() {
  Base::OnDisable();
  // Otherwise a hidden field would keep the focus.
  EndEdit();
}

void TextField::OnFrame() {
  if (!IsEditing()) return;
  if (!CanBeUsed()) return EndEdit();
  for (const InputEvent& input : Input::Events()) {
    // Asked for each event, since an earlier one, such as Enter, may have ended the edit; the rest
    // of the frame's input is then dropped.
    if (IsEditing()) Take(input);
  }
  // Needed even without input, as the blink depends on the time.
  Show();
}

void TextField::Take(const InputEvent& input) {
  const size_t length = DecodeUtf8(text_).size();
  bool changed = false;
  if (input.kind == InputEvent::Kind::Press) {
    const Ref<SceneObject> hit = UiInput::HitAt(input.position);
    if (!hit || !hit->IsUnder(object())) EndEdit();
  } else if (input.kind == InputEvent::Kind::Text) {
    changed = Replace(caretPlace_, 0, input.text);
  } else if (input.kind == InputEvent::Kind::KeyDown) {
    switch (input.key) {
      case Key::Backspace:
        // At place 0 the subtraction would wrap around and the erase would throw, so the check
        // comes first.
        changed = caretPlace_ > 0 && Replace(caretPlace_ - 1, 1, "");
        break;
      case Key::Delete:
        // At the end of the text this erases nothing and reports no change.
        changed = Replace(caretPlace_, 1, "");
        break;
      case Key::Left:
        // Subtracts the comparison's 0 or 1, so the caret stops at the start.
        caretPlace_ -= caretPlace_ > 0;
        break;
      case Key::Right:
        caretPlace_ += caretPlace_ < length;
        break;
      case Key::Home:
        caretPlace_ = 0;
        break;
      case Key::End:
        caretPlace_ = length;
        break;
      case Key::Escape:
        // SetText raises onChanged itself, so `changed` stays false and the event is not raised
        // twice.
        SetText(textBeforeEdit_);
        [[fallthrough]];
      case Key::Enter:
        EndEdit();
        break;
      default:
        break;
    }
  } else {
    return;
  }
  // Restarts the blink, so the caret is visible right after a key.
  blinkStart_ = Time::RealNow();
  if (changed) onChanged.Raise(std::string(text_));
}

bool TextField::Replace(size_t first, size_t count, const std::string& typed) {
  std::u32string characters = DecodeUtf8(text_);
  // `first` may be at most the length, or erase throws; a count past the end erases up to the end.
  characters.erase(first, count);
  caretPlace_ = first;
  for (char32_t character : DecodeUtf8(typed)) {
    // Checked against the text as built so far, and refused characters are skipped one by one:
    // "1.2.3" in an empty Decimal field leaves "1.23".
    if (!Allows(characters, caretPlace_, character)) continue;
    if (upperCase_ && character >= 'a' && character <= 'z') character -= 'a' - 'A';
    characters.insert(caretPlace_++, 1, character);
  }
  const std::string before = std::exchange(text_, EncodeUtf8(characters));
  Show();
  return text_ != before;
}

bool TextField::Allows(const std::u32string& characters, size_t place, char32_t typed) const {
  if (characterLimit_ > 0 && std::ssize(characters) >= characterLimit_) return false;
  if (IsControlCharacter(typed) || typed == kReplacementCharacter) return false;
  if (filter_ == TextFilter::Any) return true;
  // The range check must come first, since isalnum is undefined for values beyond an unsigned
  // char.
  if (filter_ == TextFilter::Alphanumeric) return typed < 0x80 && std::isalnum(static_cast<int>(typed));

  // Nothing goes in front of a leading minus: with "-5" and the caret at 0, both "3" and "-" are
  // refused.
  if (place == 0 && characters.starts_with(U'-')) return false;
  if (typed == '-') return place == 0;
  if (typed == '.') return filter_ == TextFilter::Decimal && characters.find(U'.') == std::u32string::npos;
  return typed >= '0' && typed <= '9';
}

void TextField::Show() {
  if (!label_) return;  // Destroyed before this field, which is ending its edit.
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !IsEditing());
  if (!caret_) return;
  // Shown for the first 0.6 of each blink: 1.3 seconds after the start it is visible, after 1.7 it
  // is not.
  caret_->SetActive(IsEditing() && Repeat(Time::RealNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds * 0.6f);
  if (!caret_->IsActiveSelf()) return;
  caret_->SetPosition(label_->object()->PointToWorld({label_->CaretPosition(static_cast<int>(caretPlace_)), 0.f}));
}

}  // namespace engine
