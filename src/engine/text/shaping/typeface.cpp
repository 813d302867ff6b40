/*
 * Opens one font file twice, with FreeType to draw pixels and with HarfBuzz to shape, and keeps
 * both sets of handles in a struct that only this source sees. Shape turns characters into glyph
 * numbers placed in ems, and Rasterize turns such a number into coverage at a pixel size. Though
 * const, both write to shared state, the one buffer and the face's glyph slot, so two threads must
 * not use one typeface at once.
 */
#include "engine/text/shaping/typeface.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace engine {

struct Typeface::Handles {
  // Also runs when the Typeface constructor throws half way, with the font still null, which
  // HarfBuzz's destroy functions ignore.
  ~Handles() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    if (library) FT_Done_FreeType(library);  // Takes the face with it.
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
};

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) || FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face)) {
    throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  handles_->font = hb_font_create(face);
  // A new HarfBuzz font is scaled to its units per em, so lengths come back in font units: at 1000
  // units per em an advance of 600 becomes 0.6.
  emsPerUnit_ = 1.f / static_cast<float>(hb_face_get_upem(face));
  // The font holds its own reference to the face, and the face one to the blob; only the local
  // ones end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  hb_codepoint_t capital = 0;
  hb_glyph_extents_t extents;
  // Without an H, or without extents for it, the default capHeight_ stays.
  if (hb_font_get_nominal_glyph(handles_->font, 'H', &capital) &&
      hb_font_get_glyph_extents(handles_->font, capital, &extents)) {
    capHeight_ = static_cast<float>(extents.y_bearing) * emsPerUnit_;
  }
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles_->font, character, &glyph);
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view characters) const {
  // A ligature would tear letter spacing apart and hide a place that the caret can take.
  static constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                               {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}};
  hb_buffer_t* buffer = handles_->buffer;
  // Clearing also resets content type, direction and language, so each call sets them again.
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index goes in as the cluster and comes back from shaping as ShapedGlyph::character.
  for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer, characters[i], i);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // Or the machine's locale would decide.
  // Fills in only what is still unset, here the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles_->font, buffer, kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                 static_cast<float>(places[i].x_advance) * emsPerUnit_,
                 Vec2(places[i].x_offset, places[i].y_offset) * emsPerUnit_};
  }
  return glyphs;
}

GlyphCoverage Typeface::Rasterize(uint32_t glyph, int pixelsPerEm) const {
  FT_Face face = handles_->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                         face->glyph->bitmap_top};
  // The bitmap belongs to the face and the next glyph loaded overwrites it, hence the copy.
  coverage.pixels.resize(bitmap.width * bitmap.rows);
  for (int y = 0; y < coverage.height; ++y) {
    // Rows may be padded: with width 5 and pitch 8, row 2 is read from byte 16 and written at 10.
    std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width, coverage.pixels.begin() + y * coverage.width);
  }
  return coverage;
}

}  // namespace engine
