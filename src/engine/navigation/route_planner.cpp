#include "engine/navigation/route_planner.h"

#include <algorithm>

#include "engine/navigation/nav_link.h"

namespace engine::nav {
namespace {

/// Links are no part of any mesh, so that they can join two that move, and change every frame for nothing. A route is
/// a best-first search from link to link, which asks a mesh for a leg only once that leg could be part of the best.
///
/// Bots plan in the middle of physics steps, so one planner serves every search on its thread, and its stops and legs
/// keep the room their lists took the time before.
class Planner {
 public:
  /// With room from the start for a search among many links, as the first long one may come in a physics step.
  Planner() : missed_(NavPath::Roomy()) {
    constexpr size_t kStops = 16, kLegs = 32, kOptions = 64;
    crossings_.reserve(kStops);
    options_.reserve(kOptions);
    stops_.resize(kStops);
    for (Stop& stop : stops_) stop.path = NavPath::Roomy();
    legs_.resize(kLegs);
    for (Leg& leg : legs_) leg.corners.reserve(Leg::kMostCorners);
  }

  void Plan(const World& world, const Spot& start, const Spot& goal, NavAreaMask areas, NavPath& path) {
    goal_ = goal;
    areas_ = areas;
    crossings_.clear();
    options_.clear();
    stopCount_ = legCount_ = 0;
    crossings_.push_back({goal, goal});
    for (const Ref<NavLink>& link : world.links) {
      if (link->area == NavArea::NotWalkable() || !areas.Contains(link->area)) continue;
      const auto entry = world.Locate(link->WorldStart(), kFooting, areas);
      const auto exit = world.Locate(link->WorldEnd(), kFooting, areas);
      if (!entry || !exit) continue;
      const float cost = Distance(entry->position, exit->position) * NavAreaTable::Current().CostOf(link->area);
      crossings_.push_back({*entry, *exit, cost});
      if (link->twoWay) crossings_.push_back({*exit, *entry, cost});
    }

    Stop& first = NewStop(start, 0.f);
    first.path.status = NavPath::Status::Partial;
    first.path.corners.assign(1, start.position);
    Reach(stopCount_ - 1);
    while (!options_.empty()) {
      const auto best = std::ranges::min_element(options_, {}, &Option::estimate);
      Option option = *best;
      options_.erase(best);
      Crossing& crossing = crossings_[option.crossing];
      if (crossing.isTaken) continue;
      if (option.leg < 0) {
        const Stop& from = stops_[option.stop];
        option.leg = static_cast<int>(NewLeg());
        Leg& leg = legs_[option.leg];
        from.spot.ground->Walk(from.spot, crossing.entry, areas_, leg);
        option.estimate = Estimate(from, leg.cost, crossing);
        if (leg.arrives) options_.push_back(option);
        continue;
      }
      const Leg& leg = legs_[option.leg];
      if (option.crossing == kToGoal) {
        Extend(stops_[option.stop].path, leg, path);
        path.status = NavPath::Status::Complete;
        return;
      }
      crossing.isTaken = true;
      const float cost = stops_[option.stop].cost + leg.cost + crossing.cost;
      Stop& reached = NewStop(crossing.exit, cost);  // May move the stops: the one left is found again.
      Extend(stops_[option.stop].path, leg, reached.path);
      reached.path.linkEnds.push_back(static_cast<int>(reached.path.corners.size()));
      reached.path.corners.push_back(crossing.exit.position);
      Reach(stopCount_ - 1);
    }
    NearestMiss(path);
  }

 private:
  /// The goal counts as a crossing that leads nowhere.
  static constexpr size_t kToGoal = 0;

  /// A link in one direction.
  struct Crossing {
    Spot entry, exit;
    float cost = 0.f;
    bool isTaken = false;
  };

  /// The start or a link's exit, with the best way there.
  struct Stop {
    Spot spot;
    float cost = 0.f;
    NavPath path;
  };

  /// Going from a stop to a crossing. Until its leg is known, it is taken to be a straight line.
  struct Option {
    size_t stop, crossing;
    float estimate;
    int leg = -1;
  };

  /// `path` and then `leg`, into `into`, which is another path.
  static void Extend(const NavPath& path, const Leg& leg, NavPath& into) {
    into.status = path.status;
    into.corners.assign(path.corners.begin(), path.corners.end());
    into.linkEnds.assign(path.linkEnds.begin(), path.linkEnds.end());
    for (const Vec3& corner : leg.corners) {
      if (Distance(corner, into.corners.back()) > 0.001f) into.corners.push_back(corner);
    }
  }

  float Estimate(const Stop& from, float legCost, const Crossing& crossing) const {
    return from.cost + legCost + crossing.cost + Distance(crossing.exit.position, goal_.position);
  }

  Stop& NewStop(const Spot& spot, float cost) {
    if (stopCount_ == stops_.size()) stops_.emplace_back();
    Stop& stop = stops_[stopCount_++];
    stop.spot = spot;
    stop.cost = cost;
    stop.path.status = NavPath::Status::None;
    stop.path.corners.clear();
    stop.path.linkEnds.clear();
    return stop;
  }

  size_t NewLeg() {
    if (legCount_ == legs_.size()) legs_.emplace_back();
    return legCount_++;
  }

  void Reach(size_t stopIndex) {
    const Stop& stop = stops_[stopIndex];
    for (size_t index = 0; index < crossings_.size(); ++index) {
      const Crossing& crossing = crossings_[index];
      if (crossing.isTaken || crossing.entry.ground != stop.spot.ground) continue;
      const float straight = Distance(stop.spot.position, crossing.entry.position);
      options_.push_back({stopIndex, index, Estimate(stop, straight, crossing)});
    }
  }

  void NearestMiss(NavPath& best) {
    constexpr float kWorthwhileGain = 0.1f;  // Stops are in order of promise: a later one must do clearly better.
    const NavPath& start = stops_.front().path;
    best.status = start.status;
    best.corners.assign(start.corners.begin(), start.corners.end());
    best.linkEnds.assign(start.linkEnds.begin(), start.linkEnds.end());
    Leg& leg = legs_[NewLeg()];
    for (size_t index = 0; index < stopCount_; ++index) {
      const Stop& stop = stops_[index];
      const auto aim = stop.spot.ground->Nearest(goal_.position, kAnywhere, areas_);
      stop.spot.ground->Walk(stop.spot, aim.value_or(stop.spot), areas_, leg);
      Extend(stop.path, leg, missed_);
      const float gain =
          Distance(best.corners.back(), goal_.position) - Distance(missed_.corners.back(), goal_.position);
      if (gain > kWorthwhileGain) std::swap(best, missed_);
    }
  }

  Spot goal_;
  NavAreaMask areas_;
  std::vector<Crossing> crossings_;
  std::vector<Option> options_;
  // Only the first of each count are in use; the rest keep their room for the next search.
  std::vector<Stop> stops_;
  size_t stopCount_ = 0;
  std::vector<Leg> legs_;
  size_t legCount_ = 0;
  NavPath missed_;
};

}  // namespace

void PlanRoute(const World& world, const Spot& start, const Spot& goal, NavAreaMask areas, NavPath& path) {
  thread_local Planner planner;
  planner.Plan(world, start, goal, areas, path);
}

}  // namespace engine::nav
