#include <string>

#include "city/construction_script.hpp"
#include "world/world_script.hpp"

namespace nc {

// The station's partner as the records hold it. The trader's next visit and the partner
// cooldown belong to trading and join this text with it.
std::string ConstructionScript::tradeStationTxt() const {
    const auto& cities = WorldScript::r->cities();
    if (!currentLb || currentLb->tradeCity >= cities.size()) {
        return "\n\nNo trade partner\nselected!";
    }
    return "\n\nTrade station for\n<b><size=32>" + cities[currentLb->tradeCity].name +
           "</size></b>";
}

}  // namespace nc
