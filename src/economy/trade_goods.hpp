#pragma once

#include <string>

#include "records/city.hpp"

namespace nc {

// The good a buy/sell button trades with `partner`: 0 and 1 what it sells, 2 and 3 what it buys;
// empty where it offers nothing.
inline const std::string& tradedGood(const City& partner, int button) {
    switch (button) {
        case 0:
            return partner.sellTypeA;
        case 1:
            return partner.sellTypeB;
        case 2:
            return partner.buyTypeA;
        default:
            return partner.buyTypeB;
    }
}

inline bool buyButton(int button) {
    return button < 2;
}

}  // namespace nc
