#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Whether a query finds triggers.
enum class Triggers { Include, Ignore };

/// Where a ray or a cast sphere met a collider.
struct CastHit {
  Ref<Collider> collider;
  Ref<RigidBody> body;  ///< Empty for scenery.
  Vec3 point;
  Vec3 normal;
  float distance = 0.f;
};

/// What a cast made again and again along one way keeps of its last answer: the hits in each of the bounds trees it
/// looked through, which stand for as long as nothing in that tree has been placed, moved or taken. For what casts
/// every frame along a way that seldom moves, through scenery that seldom does.
class KeptCast {
 private:
  friend struct Physics;
  struct Tree {
    int number;
    uint64_t version;
    std::vector<CastHit> hits;  ///< Without their bodies.
  };
  Vec3 origin_{kInfinity}, direction_{0.f};
  float length_ = 0.f, radius_ = 0.f;
  LayerMask layers_;
  Triggers triggers_ = Triggers::Include;
  std::vector<Tree> trees_;
};

/// The world's settings, and questions about what is where. Queries see every change made before them.
struct Physics {
  /// All but layer 2, which is for what queries should pass through.
  static constexpr LayerMask kDefaultLayers = ~LayerMask::Of(2);

  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);
  static bool LayersCollide(int a, int b);
  /// For contacts and triggers; queries go by their own mask.
  static void SetLayersCollide(int a, int b, bool collide);

  // A direction may have any length but zero. Lists of hits are ordered nearest first.
  /// Colliders that the ray starts in are not hit.
  static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                        LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Include);
  static std::vector<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                         LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Include);
  static std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kDefaultLayers,
                                         Triggers triggers = Triggers::Include);
  /// A collider that the sphere overlaps at the start is hit at distance 0, and its `point` is the zero vector.
  static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                           LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Include);
  static std::vector<CastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                            LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Include);
  /// The same lists written into `hits`, in the room it has: for what casts often, in the middle of a step.
  static void RaycastAll(std::vector<CastHit>& hits, Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                         Triggers triggers);
  static void SphereCastAll(std::vector<CastHit>& hits, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                            LayerMask layers, Triggers triggers);
  /// The same list, for a cast that is made along one way again and again: `kept` holds what can be reused.
  static void SphereCastAll(std::vector<CastHit>& hits, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                            LayerMask layers, Triggers triggers, KeptCast& kept);
  /// Whether `RaycastAll` would list a hit that `counts` takes. The search ends at the first such, so the hits are
  /// shown in no useful order, and without their `body`.
  static bool RaycastAny(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers,
                         const std::function<bool(const CastHit&)>& counts);

  // Lists of colliders are ordered oldest first.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                  Triggers triggers = Triggers::Include);
  /// The same list written into `found`, in the room it has.
  static void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers,
                            Triggers triggers);
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                               LayerMask layers = LayerMask::All(),
                                               Triggers triggers = Triggers::Include);
  /// Whether the overlap would find anything.
  static bool CheckSphere(Vec3 center, float radius, LayerMask layers = kDefaultLayers,
                          Triggers triggers = Triggers::Include);
  static bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation, LayerMask layers = kDefaultLayers,
                       Triggers triggers = Triggers::Include);
};

}  // namespace engine
