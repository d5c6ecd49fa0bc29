#include "records/items.hpp"

#include "platform/services.hpp"

namespace nc {

int Items::getResourceVal(const std::string& resource) const {
    if (resource == "food")
        return foodVal;
    if (resource == "linnen")
        return linnenVal;
    if (resource == "pottery")
        return potteryVal;
    if (resource == "clay")
        return clayVal;
    if (resource == "brick")
        return brickVal;
    if (resource == "stone")
        return stoneVal;
    if (resource == "copper")
        return copperVal;
    if (resource == "sculpture")
        return sculptureVal;
    platform::Services::r->log().write("ERROR: " + resource);
    return 0;
}

const std::int16_t* Items::stockpileOf(const std::string& type) const {
    if (type == "food")
        return &foodStockpile;
    if (type == "linnen")
        return &linnenStockpile;
    if (type == "pottery")
        return &potteryStockpile;
    if (type == "clay")
        return &clayStockpile;
    if (type == "brick")
        return &brickStockpile;
    if (type == "stone")
        return &stoneStockpile;
    if (type == "copper")
        return &copperStockpile;
    if (type == "sculpture")
        return &sculptureStockpile;
    return nullptr;
}

std::int16_t* Items::stockpileOf(const std::string& type) {
    return const_cast<std::int16_t*>(static_cast<const Items*>(this)->stockpileOf(type));
}

int Items::stockpileSum() const {
    return foodStockpile + linnenStockpile + potteryStockpile + clayStockpile + brickStockpile +
           stoneStockpile + copperStockpile + sculptureStockpile;
}

}  // namespace nc
