#pragma once

#include <map>
#include <string>

#include "game/foundation/prelude.h"

namespace qz {

/// A bag of values of any type under text keys.
class IBundle {
 public:
  virtual ~IBundle() = default;

  /// Replaces what the key held.
  virtual void Add(std::string key, Box value) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void ClearAll() = 0;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// The default of `T` for an absent key, and also, with an error in the log, for a value of another type.
  template <class T>
  T Get(std::string_view key) const {
    try {
      return TryGet<T>(key).value_or(T{});
    } catch (const std::exception& failure) {
      Log(LogLevel::Error, failure.what());
      return T{};
    }
  }
  /// None for an absent key. Throws for a value of another type.
  template <class T>
  std::optional<T> TryGet(std::string_view key) const {
    const Box* value = Find(key);
    return value ? std::optional<T>(value->As<T>()) : std::nullopt;
  }

 private:
  virtual const Box* Find(std::string_view key) const = 0;
};

/// The bag that lives in memory.
class HashtableBundle final : public IBundle {
 public:
  void Add(std::string key, Box value) override;
  void Remove(std::string_view key) override;
  void ClearAll() override;

 private:
  const Box* Find(std::string_view key) const override;

  std::unordered_map<std::string, Box> m_HashTableEventData;
};

}  // namespace qz
