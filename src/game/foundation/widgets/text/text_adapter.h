#pragma once

#include <string>

#include "game/foundation/prelude.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace qz {

/// Which text an adapter wraps: a plain one, or one that reads tags and inline sprites.
ENGINE_ENUM(TextType, None, BuildIn, MeshText);

/// One way to read and write a text, whichever kind it is, keeping the text as authored as a template. Authored texts
/// hold "{value}" where code puts a value.
class TextAdapter {
 public:
  ENGINE_RECORD(TextAdapter);

  TextAdapter() = default;
  /// Keeps the graphic only when it is a text; then binds.
  TextAdapter(TextType type, Ref<Graphic> text);

  /// Binds to the wrapped text and keeps its present text as the template.
  void Init();
  std::string GetText();
  void SetText(const std::string& text);
  std::string text() { return GetText(); }
  /// The authored text; read again from the text until it is not empty.
  const std::string& blueprintText();
  /// The wrapped text's own size in canvas units, which size tags put into it are given in; 0 without a text.
  float fontSize() const;
  /// A `<size=N>` for what is put into the text at its own size, such as the numbers of a countdown.
  int tagSize() const { return static_cast<int>(fontSize() + 0.5f); }
  bool isInitialized() const { return bound_; }
  Ref<SceneObject> gameObject() const;
  Ref<Graphic> GetAdapteeText() const;
  /// The wrapped text as `T`. Any `T` other than a text is an error and gives none.
  template <class T>
  Ref<T> GetAdapteeText() const {
    if constexpr (std::is_same_v<T, Text>) {
      return AdapteeOfTextType();
    } else {
      ReportTypeMismatch(TypeName<T>());
      return nullptr;
    }
  }

 private:
  Ref<Text> Wrapped() const;
  Ref<Text> AdapteeOfTextType() const;
  static void ReportTypeMismatch(std::string_view type);
  template <class T>
  static std::string_view TypeName() {
    if constexpr (Described<T>) {
      return TypeOf<T>().name;
    } else {
      return typeid(T).name();
    }
  }

  TextType m_TextType = TextType::None;
  Ref<Text> m_TextBuiltIn;
  Ref<Text> m_MeshText;
  std::string m_BlueprintText;
  bool bound_ = false;
};

}  // namespace qz
