#include "build_plan.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "records/building_types.hpp"

namespace nc::soak {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int placed(int type) {
    return ConstructionScript::r->nrOfBlds[static_cast<std::size_t>(type)];
}

int households() {
    int n = 0;
    for (const int type : bld::households) {
        n += placed(type);
    }
    return n;
}

// Jobs placed, finished or not: a household placed beside one has work once both stand.
int jobs() {
    const auto& city = *ConstructionScript::r;
    int n = 0;
    for (const auto& type : city.bldTypes) {
        n += type.workerDemand * placed(type.type);
    }
    return n;
}

// The buildings that unmet goals name ("2  clay pits", "Lv 1 civic center"), households for
// a goal of citizens and a construction camp for the great project, while the city has fewer.
std::vector<int> goalTypes() {
    const auto& city = *ConstructionScript::r;
    std::vector<int> wanted;
    for (const Goal& goal : GlobalScript::r->currentEpisode().goals) {
        if (goal.achieved) {
            continue;
        }
        if (goal.type == GoalType::populationSize) {
            if (households() < goal.target) {
                wanted.push_back(bld::hut);
            }
            continue;
        }
        if (goal.type == GoalType::greatProjProg) {
            if (placed(bld::constructionCamp) == 0) {
                wanted.push_back(bld::constructionCamp);
            }
            continue;
        }
        const std::string asked = lowerCase(goal.desc);
        for (const auto& type : city.bldTypes) {
            const std::string name = lowerCase(type.bldName);
            // The civic center goal asks for a level: one hall, expanded later.
            const int count = name == "civic center" ? 1 : goal.target;
            if (asked.find(name) != std::string::npos && placed(type.type) < count) {
                wanted.push_back(type.type);
                break;
            }
        }
    }
    return wanted;
}

// The workplace that makes the first material that `type` lacks; none when only gold lacks.
std::optional<int> supplierFor(int type) {
    const Building& kind = ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)];
    const Items& items = InventoryScript::r->items;
    if (items.stoneStockpile < kind.constStone && placed(bld::stoneQuarry) < 2) {
        return bld::stoneQuarry;
    }
    if (items.brickStockpile < kind.constBrick && placed(bld::brickyard) == 0) {
        return bld::brickyard;
    }
    if (items.clayStockpile < kind.constClay + 6 && placed(bld::clayPit) < 2) {
        return bld::clayPit;
    }
    return std::nullopt;
}

// The first buildings of every city, in order: the water and the market without which a
// household leaves and never comes back (the well where the ground is moist, the homes inside
// both zones); two households, each with a job; the clay and the bricks for a workshop, the best
// income for its price (a household pays a gold a year, a workshop twelve); food before the
// first stock runs out; then more households, each with a job. Random building alone leaves every
// household unhappy.
constexpr std::array<const char*, 14> foundation = {
    "Well", "Market",   "Hut",        "Hut",     "Clay pit",     "Brickyard", "Workshop",
    "Hut",  "Clay pit", "Grain farm", "Fishery", "Stone quarry", "Hut",       "Hut"};

// A city that keeps its people: a job for every household (the workplace that makes what the store
// runs short of), then more households, whose taxes and work pay for the rest.
int economicType() {
    const Items& items = InventoryScript::r->items;
    const int homes = households();
    if (jobs() <= homes) {
        if (placed(bld::clayPit) == 0 || items.clayStockpile < 12) {
            return bld::clayPit;
        }
        if (items.foodStockpile < 10 && placed(bld::grainFarm) + placed(bld::fishery) < 2) {
            return placed(bld::fishery) == 0 ? bld::fishery : bld::grainFarm;
        }
        if (placed(bld::stoneQuarry) == 0) {
            return bld::stoneQuarry;
        }
        if (placed(bld::brickyard) == 0) {
            return bld::brickyard;
        }
        return bld::workshop;
    }
    if (homes > 6 && placed(bld::warehouse) < homes / 6) {
        return bld::warehouse;
    }
    return bld::hut;
}

}  // namespace

// A stock that covers the costliest of the buildings the plan and the goals ask for.
constexpr int enoughStock = 15;

bool spareInputs(const Building& producer, const std::optional<int>& planned) {
    const Items& items = InventoryScript::r->items;
    const Building* next =
        planned ? &ConstructionScript::r->bldTypes[static_cast<std::size_t>(*planned)] : nullptr;
    const auto spare = [&](const std::string& input, int amount) {
        if (input.empty()) {
            return true;
        }
        if (input == "gold") {
            return items.treasury - amount >= goldReserve + (next ? next->constMoney : 0);
        }
        const int kept = !next              ? 0
                         : input == "clay"  ? next->constClay
                         : input == "brick" ? next->constBrick
                         : input == "stone" ? next->constStone
                                            : 0;
        return InventoryScript::r->checkItem(input) - amount >= kept;
    };
    // Goods beyond what the next buildings need only eat the inputs that others need.
    const std::int16_t* made = InventoryScript::r->items.stockpileOf(producer.outputType);
    if (made && *made >= enoughStock) {
        return false;
    }
    return spare(producer.inputTypeA, producer.inputAmountA) &&
           spare(producer.inputTypeB, producer.inputAmountB);
}

int typeNamed(const std::string& name) {
    for (const auto& type : ConstructionScript::r->bldTypes) {
        if (type.bldName == name) {
            return type.type;
        }
    }
    return bld::hut;
}

bool affordable(int type, int reserve) {
    const Building& kind = ConstructionScript::r->bldTypes[static_cast<std::size_t>(type)];
    const Items& items = InventoryScript::r->items;
    return items.treasury - kind.constMoney >= reserve && items.clayStockpile >= kind.constClay &&
           items.brickStockpile >= kind.constBrick && items.stoneStockpile >= kind.constStone &&
           items.sculptureStockpile >= kind.constSculptures;
}

std::optional<int> plannedType(const std::set<int>& unplaceable) {
    const auto usable = [&](int type) { return !unplaceable.contains(type); };
    // Every household has work, water and food before the goals take the money.
    std::map<int, int> wanted;
    for (const char* name : foundation) {
        const int type = typeNamed(name);
        if (usable(type) && ++wanted[type] > placed(type)) {
            return affordable(type, 0) ? std::optional<int>(type) : std::nullopt;
        }
    }
    std::vector<int> asked = goalTypes();
    std::erase_if(asked, [&](int type) { return !usable(type); });
    // A household without work leaves: the goal's households come one job at a time.
    if (std::erase(asked, bld::hut) > 0 && jobs() > households()) {
        asked.insert(asked.begin(), bld::hut);
    }
    for (const int type : asked) {
        if (affordable(type, 0)) {
            return type;
        }
    }
    for (const int type : asked) {
        if (const auto supplier = supplierFor(type);
            supplier && usable(*supplier) && affordable(*supplier, 0)) {
            return supplier;
        }
    }
    const int type = economicType();
    if (usable(type) && affordable(type, goldReserve)) {
        return type;
    }
    return std::nullopt;
}

}  // namespace nc::soak
