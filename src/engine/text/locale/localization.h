#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection/codec.h"

namespace engine {

/// Values for the `{[Name]}` places of a term's text, by name.
using TermValues = OrderedMap<std::string, std::string>;

/// The term tables: every file under content/locale/LANGUAGE, merged. In a key, '_' and '-' are the same. What a
/// language lacks is taken from English.
struct Localization {
  /// None for an unknown term. Places are left as they are.
  static std::optional<std::string> Find(std::string_view term);
  /// The same, but an unknown term is warned of once and reads as its last words: "Shop-SoldOut" gives "Sold Out".
  static std::string Translate(std::string_view term);
  /// Also fills the places; one without a value is left empty.
  static std::string Translate(std::string_view term, const TermValues& values);

  static const std::string& Language();
  /// The folders of content/locale, sorted.
  static std::vector<std::string> Languages();
  /// False, changing nothing, for a language without tables.
  static bool SetLanguage(const std::string& language);
  static Event<>& OnLanguageChanged();
};

/// A field that names a term. Loading warns of one that no table has.
struct Term {
  std::string key;

  bool empty() const { return key.empty(); }
  std::string Translate() const { return Localization::Translate(key); }
  bool operator==(const Term&) const = default;
};

ENGINE_DECLARE_CODEC(Term);

}  // namespace engine
