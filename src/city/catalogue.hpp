#pragma once

#include <vector>

#include "city/catalogue_models.hpp"
#include "records/building.hpp"
#include "records/building_types.hpp"

namespace nc {

// The 35 building types, indexed by type number, with every value but the footprint. The two upper
// civic-center levels cost the first level plus one or two upgrade steps.
std::vector<Building> buildingTable(int palaceUpgradeCostsMoney, int palaceUpgradeCostsstone);

// Width and depth from the model's size, halves to even, plus the paved ring of a ring-road type;
// the fishery, the park and the palm have fixed footprints whatever their model.
void measureFootprint(Building& type, const BuildingModel& model);

}  // namespace nc
