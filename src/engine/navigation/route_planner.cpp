#include "engine/navigation/route_planner.h"

#include <algorithm>

#include "engine/navigation/nav_link.h"

namespace engine::nav {
namespace {

/// Links are no part of any mesh, so that they can join two that move, and change every frame for nothing. A route is
/// a best-first search from link to link, which asks a mesh for a leg only once that leg could be part of the best.
class Planner {
 public:
  Planner(const World& world, const Spot& goal, NavAreaMask areas) : goal_(goal), areas_(areas) {
    crossings_.push_back({goal, goal});
    for (const Ref<NavLink>& link : world.links) {
      if (link->area == NavArea::NotWalkable() || !areas.Contains(link->area)) continue;
      const auto start = world.Locate(link->WorldStart(), kFooting, areas);
      const auto end = world.Locate(link->WorldEnd(), kFooting, areas);
      if (!start || !end) continue;
      const float cost = Distance(start->position, end->position) * NavAreaTable::Current().CostOf(link->area);
      crossings_.push_back({*start, *end, cost});
      if (link->twoWay) crossings_.push_back({*end, *start, cost});
    }
  }

  NavPath Plan(const Spot& start) {
    Reach({start, 0.f, {NavPath::Status::Partial, {start.position}}});
    while (!options_.empty()) {
      const auto best = std::ranges::min_element(options_, {}, &Option::estimate);
      Option option = std::move(*best);
      options_.erase(best);
      Crossing& crossing = crossings_[option.crossing];
      if (crossing.isTaken) continue;
      const Stop& from = stops_[option.stop];
      if (!option.leg) {
        option.leg = from.spot.ground->Walk(from.spot, crossing.entry, areas_);
        option.estimate = Estimate(from, option.leg->cost, crossing);
        if (option.leg->arrives) options_.push_back(std::move(option));
        continue;
      }
      NavPath path = Extended(from.path, *option.leg);
      if (option.crossing == kToGoal) {
        path.status = NavPath::Status::Complete;
        return path;
      }
      crossing.isTaken = true;
      path.linkEnds.push_back(static_cast<int>(path.corners.size()));
      path.corners.push_back(crossing.exit.position);
      Reach({crossing.exit, from.cost + option.leg->cost + crossing.cost, std::move(path)});
    }
    return NearestMiss();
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
    float cost;
    NavPath path;
  };

  /// Going from a stop to a crossing. Until its leg is known, it is taken to be a straight line.
  struct Option {
    size_t stop, crossing;
    float estimate;
    std::optional<Leg> leg;
  };

  static NavPath Extended(NavPath path, const Leg& leg) {
    for (const Vec3& corner : leg.corners) {
      if (Distance(corner, path.corners.back()) > 0.001f) path.corners.push_back(corner);
    }
    return path;
  }

  float Estimate(const Stop& from, float legCost, const Crossing& crossing) const {
    return from.cost + legCost + crossing.cost + Distance(crossing.exit.position, goal_.position);
  }

  void Reach(Stop stop) {
    for (size_t index = 0; index < crossings_.size(); ++index) {
      const Crossing& crossing = crossings_[index];
      if (crossing.isTaken || crossing.entry.ground != stop.spot.ground) continue;
      const float straight = Distance(stop.spot.position, crossing.entry.position);
      options_.push_back({stops_.size(), index, Estimate(stop, straight, crossing)});
    }
    stops_.push_back(std::move(stop));
  }

  NavPath NearestMiss() const {
    constexpr float kWorthwhileGain = 0.1f;  // Stops are in order of promise: a later one must do clearly better.
    NavPath best = stops_.front().path;
    for (const Stop& stop : stops_) {
      const auto aim = stop.spot.ground->Nearest(goal_.position, kAnywhere, areas_);
      NavPath path = Extended(stop.path, stop.spot.ground->Walk(stop.spot, aim.value_or(stop.spot), areas_));
      const float gain = Distance(best.corners.back(), goal_.position) - Distance(path.corners.back(), goal_.position);
      if (gain > kWorthwhileGain) best = std::move(path);
    }
    return best;
  }

  Spot goal_;
  NavAreaMask areas_;
  std::vector<Crossing> crossings_;
  std::vector<Stop> stops_;
  std::vector<Option> options_;
};

}  // namespace

NavPath PlanRoute(const World& world, const Spot& start, const Spot& goal, NavAreaMask areas) {
  return Planner(world, goal, areas).Plan(start);
}

}  // namespace engine::nav
