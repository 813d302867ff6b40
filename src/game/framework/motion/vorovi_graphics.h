#pragma once

#include "game/framework/motion/vorovi.h"

namespace engine {
class Graphic;
class Text;
class UiGroup;
}  // namespace engine

namespace qz {

/// Tints an image or a text.
class VORoviColor : public VORovi<Color> {
 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviColor, VORovi<Color>);

  Ref<Graphic> graphic;
};

/// Fades a group of interface elements in or out, taking its input with it: it answers touches only once fully shown.
class VORoviGroupAlpha : public VORovi<float> {
 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviGroupAlpha, VORovi<float>);

  Ref<UiGroup> group;
};

/// Counts a number up or down in a text, as its short form; the count never passes its ends.
class VORoviTextCount : public VORovi<float> {
 protected:
  void SetAnimationCallBack() override;

 private:
  ENGINE_TYPE(VORoviTextCount, VORovi<float>);

  Ref<Text> text;
  std::string format = "{value}";  ///< Each "{value}" becomes the number.
  std::string zero;                ///< Shown for a count at 0 when given: a loss counts "0", "-1"... and never "-0".
};

/// Counts the text from one number to another; an empty reference is passed over.
void CountTo(const Ref<VORoviTextCount>& text, float from, float to);

}  // namespace qz
