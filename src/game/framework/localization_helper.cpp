/*
 * Turns a term into its key and looks up the text.
 */
#include "game/framework/localization_helper.h"

#include <algorithm>

#include "engine/text/locale/localization.h"
#include "game/foundation/prelude.h"

namespace qz {

std::string LocalizationHelper::TranslateTerm(LocalizationTerm term) { return TranslateTerm(EnumValue(term).Name()); }

std::string LocalizationHelper::TranslateTerm(std::string term) {
  // A C++ member name cannot hold a hyphen, so a member `play_now` stands for the key "play-now".
  std::ranges::replace(term, '_', '-');
  return Localization::Translate(term);
}

}  // namespace qz
