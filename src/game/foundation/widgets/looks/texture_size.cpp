/*
 * Holds a texture size that is either fixed or read from the screen. The option is kept after
 * construction, because the getters use it to choose between the stored numbers and the live ones.
 */
#include "game/foundation/widgets/looks/texture_size.h"

#include <stdexcept>

#include "engine/render/screen.h"

namespace qz {

ENGINE_DESCRIBE(TextureSize) {
  FIELD(m_Width);
  FIELD(m_Height);
}

TextureSize::TextureSize(TextureSizeOption option) : m_OptionValue(option) {
  // `CustomSize` is 0, so letting it through would make a texture of no width and no height.
  if (option == TextureSizeOption::CustomSize) {
    throw std::invalid_argument("Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
  }
  if (option == TextureSizeOption::TextureFullscreen) {
    m_Width = Screen::Width();
    m_Height = Screen::Height();
  } else {
    m_Width = m_Height = static_cast<int>(option);
  }
}

int TextureSize::width() const {
  // Sizes built from a width and height keep the `CustomSize` option, and so return the stored
  // number here.
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? Screen::Width() : m_Width;
}

int TextureSize::height() const {
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? Screen::Height() : m_Height;
}

}  // namespace qz
