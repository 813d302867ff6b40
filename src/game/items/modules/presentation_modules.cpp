/*
 * Describes the fields of the modules that present an item, and derives its names from the item
 * object's own name.
 */
#include "game/items/modules/presentation_modules.h"

#include <charconv>

#include "engine/core/strings.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(NameItemModule) {
  FIELD(m_DisplayName);
  SHORT_FORM(m_DisplayName);
}

std::string NameItemModule::internalName() const { return itemSO()->name(); }

std::string NameItemModule::analyticsName() const {
  const std::string name = internalName();
  // Without a space, find gives npos and npos + 1 wraps to 0, so the whole name is the tail.
  const std::string_view tail = Trim(std::string_view(name).substr(name.find(' ') + 1));
  int number = -1;
  // The whole tail must be the number zero: "Body 0" becomes "BodyDefault", but "Body 10" becomes
  // "Body10". An empty tail leaves number at -1 and does not count.
  const bool isZero = std::from_chars(tail.begin(), tail.end(), number).ptr == tail.end() && number == 0;
  const std::string joined = ReplaceAll(name, " ", "");
  return isZero ? ReplaceAll(joined, "0", "Default") : joined;
}

ENGINE_DESCRIBE(DescriptionItemModule) {
  FIELD(description);
  SHORT_FORM(description);
}

ENGINE_DESCRIBE(RarityItemModule) {
  FIELD(m_RarityType);
  SHORT_FORM(m_RarityType);
}

ENGINE_DESCRIBE(ModelTemplateItemModule) {}

ENGINE_DESCRIBE(SceneObjectModelTemplateItemModule) {
  REQUIRED(m_ModelTemplate);
  SHORT_FORM(m_ModelTemplate);
}

ENGINE_DESCRIBE(AttackRangeModule) {
  FIELD(isInfinityAttackRange);
  FIELD(attackRange);
  FIELD(attackAngles);
}

}  // namespace qz
