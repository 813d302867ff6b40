#pragma once

#include <string>

#include "game/framework/localization_term.h"

namespace qz {

/// The texts of the terms that code asks for, in the player's language.
namespace LocalizationHelper {

/// The translation of the term whose key is the member's name.
std::string TranslateTerm(LocalizationTerm term);
/// Each "_" of the term is read as "-", which is how the keys are written.
std::string TranslateTerm(std::string term);

}  // namespace LocalizationHelper

}  // namespace qz
