/*
 * Looks up navigation areas by name, index and cost in a table loaded from content, and reads and
 * writes areas and masks as data. An area's index is its place in that table, so the names, the
 * costs and the bits of a mask all depend on the table's order.
 */
#include "engine/navigation/nav_area.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"

namespace engine {

ENGINE_DESCRIBE(NavAreaTable::Entry) {
  REQUIRED(name);
  FIELD(cost);
}

ENGINE_DESCRIBE(NavAreaTable) { REQUIRED(areas); }

// Loaded on first use and then shared for the rest of the run.
const NavAreaTable& NavAreaTable::Current() {
  Ref<NavAreaTable>& table = PerRun<Ref<NavAreaTable>>();
  if (!table) table = Content::Load<NavAreaTable>("navigation_areas");
  return *table;
}

float NavAreaTable::CostOf(NavArea area) const {
  // An index outside the table costs 1, the least that AfterRead allows.
  return area.index >= 0 && area.index < std::ssize(areas) ? areas[area.index].cost : 1.f;
}

void NavAreaTable::AfterRead() {
  if (areas.size() > NavArea::kCount) throw std::runtime_error("there can be at most 16 areas");
  for (const Entry& area : areas) {
    // The search takes the straight line for the cheapest that a path can be.
    if (area.cost < 1.f) throw std::runtime_error(fmt::format("the cost of '{}' must be at least 1", area.name));
  }
}

std::optional<NavArea> NavArea::Named(std::string_view name) {
  const auto& areas = NavAreaTable::Current().areas;
  const auto found = std::ranges::find(areas, name, &NavAreaTable::Entry::name);
  if (found == areas.end()) return std::nullopt;
  return NavArea{static_cast<int>(found - areas.begin())};
}

// An unknown name gives an empty mask, so a misspelt one matches nothing instead of everything.
NavAreaMask NavAreaMask::Named(std::string_view name) {
  const auto area = NavArea::Named(name);
  return area ? Of(*area) : ~All();
}

void Codec<NavArea>::Read(NavArea& area, const DataNode& node, ReadContext&) {
  std::vector<std::string> names;
  for (const NavAreaTable::Entry& entry : NavAreaTable::Current().areas) names.push_back(entry.name);
  // A name that is not found gives the number of names as its index, which the check below
  // refuses.
  const int64_t index = node.IsNumber() ? node.AsInteger() : std::ranges::find(names, node.AsText()) - names.begin();
  if (index < 0 || index >= std::ssize(names)) {
    node.Fail(fmt::format("there is no navigation area '{}'{}", node.AsText(), SuggestNearest(node.AsText(), names)));
  }
  area.index = static_cast<int>(index);
}

// Writes the index and not the name, so reordering the table changes what saved data means.
DataNode Codec<NavArea>::Write(const NavArea& area) { return WriteValue(area.index); }

void Codec<NavAreaMask>::Read(NavAreaMask& mask, const DataNode& node, ReadContext& context) {
  // Starts empty, so the list replaces the mask's former areas, and an empty list allows none.
  mask = ~NavAreaMask::All();
  for (const DataNode& item : node.Items()) mask = mask | NavAreaMask::Of(ReadValue<NavArea>(item, context));
}

DataNode Codec<NavAreaMask>::Write(const NavAreaMask& mask) {
  std::vector<NavArea> areas;
  // Goes through the areas in the table only: with three of them, a full mask is written as 0, 1,
  // 2.
  for (int index = 0; index < std::ssize(NavAreaTable::Current().areas); ++index) {
    if (mask.Contains({index})) areas.push_back({index});
  }
  return WriteValue(areas);
}

}  // namespace engine
