#include "modeller/ui/view_refresh.h"

#include <array>
#include <cstddef>

#include "modeller/mesh/modeller_hooks.h"

namespace {

using Step = void (*ModellerHooks::*)();

constexpr Step kCounters = &ModellerHooks::update_numbers;
constexpr Step kFlatViews = &ModellerHooks::redraw_constructions;
constexpr Step kPane3d = &ModellerHooks::redraw_3d_pane;
constexpr Step kItems = &ModellerHooks::showalltheitems;
constexpr Step kFromPane4 = &ModellerHooks::redraw_from_pane4;

struct RefreshSet {
  Refresh set;
  std::array<Step, 4> steps;  // in order; the unused ones null
};

// One row per set, in the order of the enum.
constexpr RefreshSet kSets[] = {
    {Refresh::geometry, {kCounters, kFlatViews, kPane3d, kItems}},
    {Refresh::selection, {kCounters, kFlatViews, kItems}},
    {Refresh::views, {kFlatViews, kPane3d}},
    {Refresh::whole_mesh, {kItems, kCounters, kFlatViews, kPane3d}},
    {Refresh::emptied, {kCounters, kFlatViews, kItems, kPane3d}},
    {Refresh::drag_meld, {kCounters, kFlatViews, kPane3d}},
    {Refresh::meld, {kCounters, kFlatViews, kFromPane4, kItems}},
    {Refresh::coincident_meld, {kCounters, kFlatViews, kFromPane4}},
    {Refresh::flat_views, {kFlatViews}},
    {Refresh::pane_3d, {kPane3d}},
    {Refresh::from_3d_pane, {kFromPane4}},
    {Refresh::selection_count, {kCounters, kItems}},
};

constexpr bool rows_in_enum_order() {
  for (std::size_t i = 0; i < std::size(kSets); i++)
    if (kSets[i].set != static_cast<Refresh>(i)) return false;
  return std::size(kSets) == static_cast<std::size_t>(Refresh::selection_count) + 1;
}
static_assert(rows_in_enum_order());

}  // namespace

void refresh_views(Refresh set) {
  for (Step step : kSets[static_cast<std::size_t>(set)].steps)
    if (step) call_hook(modeller_hooks.*step);
}
