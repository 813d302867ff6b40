#pragma once

#include <memory>
#include <string>

#include "engine/core/objects/event.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class TextLayout;
class TextStyle;

/// Words on a canvas, on the screen or in the world: `text: FIGHT`, or `text: {text: Hi, size: 40, style: body}`.
/// By default it is centred, wraps, shrinks until it fits its rectangle, reads the tags of markup.h and lets fingers
/// through.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  /// UTF-8, with its tags.
  const std::string& text() const { return text_; }
  /// Costs nothing when it is the same.
  void SetText(std::string text);
  /// What a reader sees.
  std::string PlainText() const;
  /// Raised inside `SetText` by any text that changed.
  static Event<Ref<Text>>& OnAnyChanged();

  /// The em in canvas units, before shrinking.
  float fontSize() const { return size_; }
  void SetFontSize(float size) { Change(size_, size); }
  /// The em of its smallest letter as drawn, after its size tags and shrinking, in canvas units.
  float ShownSize() const;

  Ref<TextStyle> style() const;
  void SetStyle(Ref<TextStyle> style) { Change(style_, style); }
  /// (0, 0) is bottom left, (1, 1) top right. Content gives an anchor's name: `align: left`.
  Vec2 alignment() const { return align_.min; }
  void SetAlignment(Vec2 alignment) { Change(align_.min, alignment); }
  void SetWraps(bool wraps) { Change(wrap_, wraps); }
  /// Off lets it leave its rectangle.
  void SetShrinks(bool shrinks) { Change(shrink_, shrinks); }
  /// Off shows tags as they stand, which is right for what a player typed.
  void SetReadsTags(bool reads) { Change(tags_, reads); }
  /// Room added after each letter, in ems, on top of the style's own.
  float letterSpacing() const { return spacing_; }
  void SetLetterSpacing(float ems) { Change(spacing_, ems); }

  /// The room it needs at its full size, in lines no longer than `width`.
  Vec2 PreferredSize(float width = kInfinity) const;
  /// The part of its rectangle that its lines take as drawn, after shrinking, in its own space.
  Rect ShownRect() const;
  /// The middle of the gap before that character, in its own space; past the last one, of the text's end.
  Vec2 CaretPosition(int character) const;

  LayoutSize Measure(UiAxis axis) override;

 protected:
  void BuildMesh(UiMesh& mesh) override;
  bool IsMeshStale() override;
  void AfterRead() override;

 private:
  ENGINE_TYPE(Text, Graphic);

  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  void Invalidate();
  const TextLayout& Layout() const;
  bool Wraps() const;
  float FitScale() const;

  std::string text_;
  Ref<TextStyle> style_;
  float size_ = 44.f;
  float minSize_ = 10.f;  ///< Shrinking stops here.
  Anchor align_;
  bool wrap_ = true;
  bool shrink_ = true;
  bool tags_ = true;
  float spacing_ = 0.f;

  mutable std::unique_ptr<TextLayout> layout_;  ///< Made when first asked for.
  // What `ShownRect` last gave, kept until a field changes or the rectangle differs by a bit: most texts are asked for
  // it many times, and change seldom.
  mutable bool shownDue_ = true;
  mutable Rect shownIn_;
  mutable Rect shown_;
  float builtPixelsPerUnit_ = 0.f;  ///< What the inline sprites were chosen for; 0 without any.
};

}  // namespace engine
