#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "city/catalogue.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "economy/advisors.hpp"
#include "records/building_types.hpp"
#include "records/rounding.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

constexpr int ministerAuthority = 8;
constexpr float architectDiscount = 0.75f;

void changeOutput(std::vector<Building>& types, std::initializer_list<int> typeNrs, int amount) {
    for (const int nr : typeNrs) {
        auto& output = types.at(static_cast<std::size_t>(nr)).outputAmount;
        output = static_cast<std::uint8_t>(std::max(0, output + amount));
    }
}

void changeFarmOutput(std::vector<Building>& types, int amount) {
    changeOutput(types, {bld::grainFarm, bld::flaxFarm}, amount);
}

void changeWorkshopOutput(std::vector<Building>& types, int amount) {
    changeOutput(types, {bld::brickyard, bld::potter}, amount);
}

// The discount works from the catalogue's own prices, so that it is the same after every
// rebuild of the catalogue and taking it back restores each price exactly.
void setArchitectPrices(ConstructionScript& cs, bool discounted) {
    const auto prices = buildingTable(cs.palaceUpgradeCostsMoney, cs.palaceUpgradeCostsstone);
    const std::size_t n = std::min(prices.size(), cs.bldTypes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::int16_t price = prices[i].constMoney;
        cs.bldTypes[i].constMoney = discounted ? static_cast<std::int16_t>(roundHalfEven(
                                                     static_cast<float>(price) * architectDiscount))
                                               : price;
    }
}

// Through the world, so that the city panel follows.
void changeEveryOpinion(std::int8_t amount) {
    auto& world = *WorldScript::r;
    for (std::size_t i = 0; i < world.cities().size(); ++i) {
        world.changeOpinion(static_cast<std::uint8_t>(i), amount);
    }
}

}  // namespace

void ConstructionScript::applyAdvisorEffect(int nr, bool initial) {
    // Authority and opinions are saved; after a load only the rebuilt catalogue needs the effect.
    switch (nr) {
        case advisor::minister:
            if (!initial) {
                InventoryScript::r->changeAuthority(ministerAuthority, true);
            }
            break;
        case advisor::agronomist:
            changeFarmOutput(bldTypes, 2);
            break;
        case advisor::architect:
            setArchitectPrices(*this, true);
            break;
        case advisor::diplomat:
            if (!initial) {
                changeEveryOpinion(1);
            }
            break;
        case advisor::manager:
            changeWorkshopOutput(bldTypes, 1);
            break;
        default:
            // The general, the merchant and the tax collector act where they are looked up.
            break;
    }
}

void ConstructionScript::reverseAdvisorEffect(int nr) {
    switch (nr) {
        case advisor::minister:
            InventoryScript::r->changeAuthority(-ministerAuthority, true);
            break;
        case advisor::agronomist:
            changeFarmOutput(bldTypes, -2);
            break;
        case advisor::architect:
            setArchitectPrices(*this, false);
            break;
        case advisor::diplomat:
            changeEveryOpinion(-1);
            break;
        case advisor::manager:
            changeWorkshopOutput(bldTypes, -1);
            break;
        default:
            break;
    }
}

void ConstructionScript::loadGodAndAdvisorEffects() {
    for (int slot = 0; slot < static_cast<int>(hiredAdvisors.size()); ++slot) {
        if (const int nr = advisorInSlot(slot); nr != vacantSlot) {
            applyAdvisorEffect(nr, true);
        }
    }
}

}  // namespace nc
