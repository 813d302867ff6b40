#pragma once

#include "engine/storage/preferences.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Values kept in the preference store by code that wants no variable asset. Nothing is cached.
namespace PlayerPrefPersistent {

/// A value, or a function that is asked for it at each access.
template <class T>
struct FixedOrComputed : std::function<T()> {
  template <class Source>
  FixedOrComputed(Source source) {
    if constexpr (std::invocable<Source>) {
      std::function<T()>::operator=(std::move(source));
    } else {
      std::function<T()>::operator=([value = T(std::move(source))] { return value; });
    }
  }
};

template <class T>
class PersitstentValue {
 public:
  PersitstentValue(FixedOrComputed<std::string> key, FixedOrComputed<T> defaultValue)
      : getKey(std::move(key)), getDefaultValue(std::move(defaultValue)) {}

  T Value() const { return GetValue(); }

  T GetValue() const {
    if constexpr (std::integral<T>) {
      return static_cast<T>(Preferences::GetInt(getKey(), getDefaultValue()));
    } else if constexpr (std::floating_point<T>) {
      return Preferences::GetFloat(getKey(), getDefaultValue());
    } else {
      return Preferences::GetString(getKey(), getDefaultValue());
    }
  }

  void SetValue(const T& value) const {
    if constexpr (std::integral<T>) {
      Preferences::SetInt(getKey(), value);
    } else if constexpr (std::floating_point<T>) {
      Preferences::SetFloat(getKey(), value);
    } else {
      Preferences::SetString(getKey(), value);
    }
  }

 private:
  FixedOrComputed<std::string> getKey;
  FixedOrComputed<T> getDefaultValue;
};

using Int = PersitstentValue<int>;
using Float = PersitstentValue<float>;
using String = PersitstentValue<std::string>;
using Boolean = PersitstentValue<bool>;  ///< Stored as 1 or 0; any other number reads as true.

}  // namespace PlayerPrefPersistent

}  // namespace qz
