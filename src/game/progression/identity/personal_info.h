#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace qz {

/// Who someone is: a fighter in a match, a row of a table, a boss. Held by `shared_ptr`.
class PersonalInfo : public Object {
 public:
  virtual bool isLocal() const = 0;
  /// The key of the stored record, so namesakes share one.
  virtual std::string userId() const { return name(); }
  virtual std::string name() const = 0;
  virtual Ref<Sprite> avatar() const = 0;
  /// May be empty.
  virtual Ref<Sprite> avatarFrame() const = 0;
  virtual std::string countryCode() const = 0;
  virtual Ref<Sprite> nationalFlag() const = 0;
  /// In medals.
  virtual float GetTotalNumOfPoints() const = 0;
  virtual void SetTotalNumOfPoints(float amount) = 0;

 private:
  ENGINE_TYPE(PersonalInfo, Object);
};

}  // namespace qz
