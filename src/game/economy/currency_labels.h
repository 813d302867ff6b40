#pragma once

#include <string>

#include "game/economy/currency_type.h"

namespace qz::QZExtensionMethods {

/// "Coins", "Gems", "Medals" or "Skip Ads"; the empty text for the other currencies.
std::string ToLabelText(CurrencyType currency);

}  // namespace qz::QZExtensionMethods
