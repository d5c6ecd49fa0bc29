/*
 * Builds the table of building types and gives each type its footprint. The row functions hold the
 * fixed values by theme, tableRows() puts each row at the index of its type number, and
 * buildingTable() then fills in the costs of the upper civic-center levels. defineBuildingTypes()
 * stores the result in ConstructionScript and measures each type against the model at the same
 * index, so the models have to be loaded before it runs. measureFootprint() also serves the check
 * of model entries, which is why it takes a type and a model and touches no shared state.
 */
#include "city/catalogue.hpp"

#include <utility>

#include "city/construction_script.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

// Each row names only the values that differ from a new record; the rest keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Where people live, and the well and the market that serve them.
std::vector<Building> householdRows() {
    // The designators in a row must follow the order in which Building declares its fields, or the
    // row does not compile; a new value goes in its declared place, not at the end. From hut to
    // mansion the named costs shift from clay to brick and then to brick and stone. A storage
    // limit need not be a multiple of the output: the residence makes 6 against a limit of 20, so
    // three outputs give 18 and a fourth would pass it. The well and the market name a zoneType,
    // which makes the placement ghost refresh the zone display on each new tile.
    return {
        {.type = bld::hut,
         .bldName = "Hut",
         .constTime = 2,
         .constMoney = 5,
         .constClay = 4,
         .height = 0.55f,
         .outputType = "gold",
         .outputAmount = 1,
         .outputStorageLimit = 5,
         .outputCooldown = 12,
         .authorityIncr = -2,
         .workerSupply = 1},
        {.type = bld::abode,
         .bldName = "Abode",
         .constTime = 3,
         .constMoney = 10,
         .constBrick = 3,
         .height = 0.55f,
         .outputType = "gold",
         .outputAmount = 3,
         .outputStorageLimit = 10,
         .outputCooldown = 12,
         .workerSupply = 1},
        {.type = bld::residence,
         .bldName = "Residence",
         .constTime = 4,
         .constMoney = 15,
         .constBrick = 4,
         .constStone = 2,
         .outputType = "gold",
         .outputAmount = 6,
         .outputStorageLimit = 20,
         .outputCooldown = 12,
         .authorityIncr = 4,
         .workerSupply = 1},
        {.type = bld::mansion,
         .bldName = "Mansion",
         .constTime = 5,
         .constMoney = 18,
         .constBrick = 7,
         .constStone = 4,
         .outputType = "gold",
         .outputAmount = 7,
         .outputStorageLimit = 20,
         .outputCooldown = 12,
         .authorityIncr = 8,
         .workerSupply = 1},
        {.type = bld::well,
         .bldName = "Well",
         .constTime = 3,
         .constMoney = 5,
         .constBrick = 2,
         .constStone = 2,
         .zoneType = zone::well,
         .zoneSize = 3,
         .zoneReq = ground::moist},
        {.type = bld::market,
         .bldName = "Market",
         .constTime = 2,
         .constMoney = 16,
         .constClay = 6,
         .constBrick = 4,
         .zoneType = zone::market,
         .zoneSize = 5},
    };
}

// The farms, the fishery, the pits and the mines: they work the ground under them.
std::vector<Building> rawMaterialRows() {
    // Each row here names a zoneReq, and resourceCheck() is content with a single matching tile,
    // so a farm may stand mostly on other ground. The fishery is the one coastal type in the
    // table: its water is looked for in the rectangle shifted one tile to the front. The
    // outputType strings are matched by spelling with the input types of other rows; "clay" from
    // the pit is what the brickyard and the potter name as input, so renaming a good means
    // changing both sides. The quarry and the mine spell out a roadVal of 0 and so do not depend
    // on the record's default.
    return {
        {.type = bld::grainFarm,
         .bldName = "Grain farm",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 8,
         .height = 0.4f,
         .outputType = "food",
         .outputAmount = 6,
         .outputStorageLimit = 20,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::wet},
        {.type = bld::flaxFarm,
         .bldName = "Flax farm",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 8,
         .outputType = "linnen",
         .outputAmount = 4,
         .outputStorageLimit = 20,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::wet},
        {.type = bld::fishery,
         .bldName = "Fishery",
         .constTime = 2,
         .constMoney = 6,
         .constClay = 4,
         .height = 0.55f,
         .coastal = true,
         .outputType = "food",
         .outputAmount = 4,
         .outputStorageLimit = 10,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::water},
        {.type = bld::clayPit,
         .bldName = "Clay pit",
         .constTime = 3,
         .constMoney = 10,
         .height = 0.55f,
         .outputType = "clay",
         .outputAmount = 6,
         .outputStorageLimit = 20,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::wet},
        {.type = bld::stoneQuarry,
         .bldName = "Stone quarry",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 6,
         .height = 0.55f,
         .roadVal = 0,
         .outputType = "stone",
         .outputAmount = 4,
         .outputStorageLimit = 10,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::stone},
        {.type = bld::copperMine,
         .bldName = "Copper mine",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 6,
         .height = 0.55f,
         .roadVal = 0,
         .outputType = "copper",
         .outputAmount = 3,
         .outputStorageLimit = 10,
         .outputCooldown = 12,
         .workerDemand = 1,
         .zoneReq = ground::copper},
    };
}

// The workshops that make goods of other goods.
std::vector<Building> craftRows() {
    // An input is an amount and a type with the same letter, but Building declares both amounts
    // before both types, so the pairs stand apart: the sculptor takes 2 stone (A) and 1 copper (B)
    // for 1 sculpture. The brickyard turns 6 clay into 5 brick, and its limit of 10 equals two
    // outputs; the potter makes 3 from 6 clay, and six outputs give 18 of its limit of 20. The
    // workshop differs from the other three: it names no input and no manualProd, and its limit of
    // 36 equals three outputs of 12.
    return {
        {.type = bld::brickyard,
         .bldName = "Brickyard",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 8,
         .height = 0.55f,
         .outputType = "brick",
         .outputAmount = 5,
         .outputStorageLimit = 10,
         .manualProd = true,
         .inputAmountA = 6,
         .inputTypeA = "clay",
         .outputCooldown = 7,
         .workerDemand = 1},
        {.type = bld::potter,
         .bldName = "Potter",
         .constTime = 3,
         .constMoney = 8,
         .constClay = 4,
         .constBrick = 3,
         .height = 0.4f,
         .outputType = "pottery",
         .outputAmount = 3,
         .outputStorageLimit = 20,
         .manualProd = true,
         .inputAmountA = 6,
         .inputTypeA = "clay",
         .outputCooldown = 10,
         .workerDemand = 1},
        {.type = bld::sculptor,
         .bldName = "Sculptor",
         .constTime = 4,
         .constMoney = 10,
         .constBrick = 6,
         .outputType = "sculpture",
         .outputAmount = 1,
         .outputStorageLimit = 20,
         .manualProd = true,
         .inputAmountA = 2,
         .inputAmountB = 1,
         .inputTypeA = "stone",
         .inputTypeB = "copper",
         .outputCooldown = 10,
         .workerDemand = 1},
        {.type = bld::workshop,
         .bldName = "Workshop",
         .constTime = 5,
         .constMoney = 10,
         .constClay = 4,
         .constBrick = 5,
         .outputType = "gold",
         .outputAmount = 12,
         .outputStorageLimit = 36,
         .outputCooldown = 12,
         .workerDemand = 1},
    };
}

// Trade, storage, the city hall at its three levels and expeditions.
std::vector<Building> civicRows() {
    // The three civic centers share one name, so code and log lines have to tell them apart by
    // type number, and the model entry of each must carry that same name. They agree in build
    // time, road value, ring and zone, while authorityIncr climbs by 4 a level: 12, 16, 20. Each
    // level is measured from its own model, so models of different sizes would give the levels
    // different footprints. A change to the first level's money, stone or brick reaches the upper
    // two by itself; a change to its other values must be repeated in their rows.
    return {
        {.type = bld::tradeStation,
         .bldName = "Trade station",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 8,
         .constBrick = 3,
         .outputCooldown = 12,
         .workerDemand = 1},
        {.type = bld::warehouse,
         .bldName = "Warehouse",
         .constTime = 3,
         .constMoney = 10,
         .constClay = 6,
         .constBrick = 3,
         .storageIncr = 20},
        {.type = bld::civicCenter,
         .bldName = "Civic center",
         .constTime = 6,
         .constMoney = 25,
         .constBrick = 10,
         .constStone = 10,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 12,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        // The costs of the two upper levels follow from the first level, below.
        {.type = bld::civicCenterLevel2,
         .bldName = "Civic center",
         .constTime = 6,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 16,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::civicCenterLevel3,
         .bldName = "Civic center",
         .constTime = 6,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 20,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::expeditionBase,
         .bldName = "Expedition base",
         .constTime = 6,
         .constMoney = 10,
         .constClay = 8,
         .constBrick = 4},
    };
}

// The army's two training grounds and the great project's camp.
std::vector<Building> armyAndProjectRows() {
    // For the barracks and the archery range the storage limit equals one output, a single axeman
    // or archer. The barracks name 2 copper and 10 gold as inputs, the range 15 gold and no second
    // input. The camp's output is no good but a progress count, "greatProjProgress", at 1 brick
    // and 1 stone for each point, and it alone of the three names a workerDemand.
    return {
        {.type = bld::barracks,
         .bldName = "Barracks",
         .constTime = 4,
         .constMoney = 12,
         .constClay = 8,
         .constBrick = 4,
         .outputType = "axeman",
         .outputAmount = 1,
         .outputStorageLimit = 1,
         .manualProd = true,
         .inputAmountA = 2,
         .inputAmountB = 10,
         .inputTypeA = "copper",
         .inputTypeB = "gold",
         .outputCooldown = 12},
        {.type = bld::archeryRange,
         .bldName = "Archery range",
         .constTime = 4,
         .constMoney = 10,
         .constClay = 6,
         .constBrick = 2,
         .outputType = "archer",
         .outputAmount = 1,
         .outputStorageLimit = 1,
         .manualProd = true,
         .inputAmountA = 15,
         .inputTypeA = "gold",
         .outputCooldown = 12},
        {.type = bld::constructionCamp,
         .bldName = "Construction camp",
         .constTime = 5,
         .constMoney = 10,
         .constClay = 12,
         .outputType = "greatProjProgress",
         .outputAmount = 1,
         .outputStorageLimit = 20,
         .manualProd = true,
         .inputAmountA = 1,
         .inputAmountB = 1,
         .inputTypeA = "brick",
         .inputTypeB = "stone",
         .outputCooldown = 8,
         .workerDemand = 1},
    };
}

// The palace, the temple and the monuments.
std::vector<Building> monumentRows() {
    // The palace, the small pyramid and the temple set ringRoad, which makes their footprint two
    // tiles wider and deeper than the model; they set roadVal to 1 as well, as the civic centers
    // do. The monument and the obelisk have no ring and are as large as their rounded model. All
    // five name the same zone type and a zoneSize of 2.
    return {
        {.type = bld::palace,
         .bldName = "Palace",
         .constTime = 18,
         .constMoney = 50,
         .constBrick = 20,
         .constStone = 20,
         .constSculptures = 2,
         .height = 1,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 16,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::smallPyramid,
         .bldName = "Small pyramid",
         .constTime = 12,
         .constMoney = 50,
         .constBrick = 20,
         .constStone = 30,
         .constSculptures = 3,
         .height = 2,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 10,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::temple,
         .bldName = "Temple",
         .constTime = 10,
         .constMoney = 40,
         .constBrick = 20,
         .constStone = 25,
         .constSculptures = 3,
         .roadVal = 1,
         .ringRoad = true,
         .authorityIncr = 8,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::monument,
         .bldName = "Monument",
         .constTime = 2,
         .constMoney = 8,
         .constStone = 1,
         .constSculptures = 1,
         .authorityIncr = 5,
         .zoneType = zone::fancy,
         .zoneSize = 2},
        {.type = bld::obelisk,
         .bldName = "Obelisk",
         .constTime = 2,
         .constMoney = 8,
         .constStone = 4,
         .height = 0.5f,
         .zoneType = zone::fancy,
         .zoneSize = 2},
    };
}

// Trees, paving and the park.
std::vector<Building> decorationRows() {
    // A constTime of 0 is written out for the palm, the road, the tree and the square, which also
    // share a roadVal of 1; the park takes 3 and names no roadVal. The park's ground::moist is
    // read by a special case in resourceCheck() that it shares with the well and that accepts the
    // next higher code too.
    return {
        {.type = bld::palm, .bldName = "Palm", .constTime = 0, .constMoney = 3, .roadVal = 1},
        {.type = bld::road,
         .bldName = "Road",
         .constTime = 0,
         .constMoney = 4,
         .height = 0.5f,
         .roadVal = 1},
        {.type = bld::tree, .bldName = "Tree", .constTime = 0, .constMoney = 4, .roadVal = 1},
        {.type = bld::square,
         .bldName = "Square",
         .constTime = 0,
         .constMoney = 6,
         .height = 0.5f,
         .roadVal = 1},
        {.type = bld::park,
         .bldName = "Park",
         .constTime = 3,
         .constMoney = 12,
         .constBrick = 4,
         .height = 0.55f,
         .authorityIncr = 3,
         .zoneType = zone::fancy,
         .zoneSize = 2,
         .zoneReq = ground::moist},
    };
}

// Every row in its type's place.
std::vector<Building> tableRows() {
    // The seven groups hold 35 rows. A type without a row would keep a default record in its
    // place, a second row for a type would replace the first, and a type number of nrOfBldTypes or
    // more would write past the end.
    std::vector<Building> types(nrOfBldTypes);
    // The elements of a braced list are const, so `rows` has to be a copy: a reference would not
    // allow the rows to be moved out below.
    for (auto rows : {householdRows(), rawMaterialRows(), craftRows(), civicRows(),
                      armyAndProjectRows(), monumentRows(), decorationRows()}) {
        for (Building& row : rows) {
            types[static_cast<std::size_t>(row.type)] = std::move(row);
        }
    }
    return types;
}
#pragma GCC diagnostic pop

// Level `step` of the civic center costs the first level plus `step` upgrades.
void deriveCivicCenterCosts(const Building& first, Building& level, int step, int money,
                            int stone) {
    // With upgrade steps of 10 money and 5 stone, the third level (step 2) costs 25 + 20 = 45
    // money and 10 + 10 = 20 stone. Brick is copied without a surcharge. The sums must fit in 16
    // signed bits, at most 32767, because the cast does not check them.
    level.constMoney = static_cast<std::int16_t>(first.constMoney + step * money);
    level.constStone = static_cast<std::int16_t>(first.constStone + step * stone);
    level.constBrick = first.constBrick;
}

}  // namespace

std::vector<Building> buildingTable(int palaceUpgradeCostsMoney, int palaceUpgradeCostsstone) {
    auto types = tableRows();
    // Both calls start from the first level, which stays unchanged, so their order does not
    // matter.
    deriveCivicCenterCosts(types[bld::civicCenter], types[bld::civicCenterLevel2], 1,
                           palaceUpgradeCostsMoney, palaceUpgradeCostsstone);
    deriveCivicCenterCosts(types[bld::civicCenter], types[bld::civicCenterLevel3], 2,
                           palaceUpgradeCostsMoney, palaceUpgradeCostsstone);
    return types;
}

void measureFootprint(Building& type, const BuildingModel& model) {
    // The ring adds one tile on each side, hence 2 on each axis. A model of 2.5 by 3.5 measures 2
    // by 4 tiles, and 4 by 6 with a ring. The ring is added after rounding, so it cannot shift a
    // half to the other neighbour.
    const int ring = type.ringRoad ? 2 : 0;
    type.width = static_cast<std::uint8_t>(roundHalfEven(model.size.x) + ring);
    type.depth = static_cast<std::uint8_t>(roundHalfEven(model.size.z) + ring);
    // These cases come last because they overwrite the measured values, and a ring would be lost
    // with them; none of the three types has one.
    switch (type.type) {
        case bld::fishery:
            type.width = 2;
            type.depth = 2;
            break;
        case bld::park:
            type.width = 5;
            type.depth = 4;
            break;
        case bld::palm:
            type.width = 1;
            type.depth = 1;
            break;
        default:
            break;
    }
}

// Replaces the whole table, so footprints from an earlier call are dropped along with it.
// Placement scripts take their offsets from this table when they are constructed and need it
// finished by then.
void ConstructionScript::defineBuildingTypes() {
    bldTypes = buildingTable(palaceUpgradeCostsMoney, palaceUpgradeCostsstone);
    for (std::size_t i = 0; i < bldTypes.size(); ++i) {
        // The index serves as type number for both lists, so buildingObjs must be in type order,
        // as readBuildingModels() returns it. If the list is shorter, the remaining types are
        // measured with a default model, the same size that fallbackModel() starts from.
        measureFootprint(bldTypes[i], i < buildingObjs.size() ? buildingObjs[i] : BuildingModel{});
    }
}

}  // namespace nc
