#pragma once

namespace qz {

/// What deals damage: a part, a hazard, a summon.
class IAttackable {
 public:
  virtual ~IAttackable() = default;
  /// The damage of one hit.
  virtual float GetDamage() = 0;
};

/// An attacker whose blow the victim's resistance does not soften, such as a summon that hurts by a share of its
/// owner's health. The usual damage must still be above 0 for the blow to land.
class IResistanceIgnoringAttackable {
 public:
  virtual ~IResistanceIgnoringAttackable() = default;
  virtual float GetUnresistedDamage() = 0;
};

class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void ReceiveDamage(IAttackable& attacker, float forceTaken) = 0;
};

/// A weapon collider whose second phase hits harder.
class IPhaseTwoAttackable {
 public:
  virtual ~IPhaseTwoAttackable() = default;
  virtual float GetPercentDamage() = 0;
  virtual bool IsActive() = 0;
};

/// A gun whose volley splits one hit's damage among its projectiles.
class IGunVolley {
 public:
  virtual ~IGunVolley() = default;
  virtual float BurstCount() const = 0;
  virtual float SpreadCount() const = 0;
};

}  // namespace qz
