/*
 * Picks a fixed English label by a switch, so a new currency has no label until it gets a case
 * here.
 */
#include "game/economy/currency_labels.h"

namespace qz {

std::string QZExtensionMethods::ToLabelText(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Standard:
      return "Coins";
    case CurrencyType::Premium:
      return "Gems";
    case CurrencyType::Medal:
      return "Medals";
    case CurrencyType::RVTicket:
      return "Skip Ads";
    default:
      return "";
  }
}

}  // namespace qz
