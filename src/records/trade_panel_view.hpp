#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace nc {

// One city of the trade partner list; entry i is the campaign's city i.
struct TradeCityEntryView {
    bool shown = false;
    std::string text;                  // name, then what it sells and buys
    Color32 tint{255, 255, 255, 255};  // light grey while the city cannot take this station
};

// The trade station's list of the cities it may trade with.
struct TradeRoutesPanelView {
    bool shown = false;
    std::string title;
    std::vector<TradeCityEntryView> entries;
};

// One buy or sell button of the buy/sell panel.
struct TradeButtonView {
    bool shown = false;
    std::string text;
};

// The buy/sell panel beside a trade station's details panel; it shows while the details panel's
// tradePanelShown is set. Button i is what buySell2(i) does: buy the partner's first and second
// good, sell it the first and second good it wants.
struct SmallTradePanelView {
    bool noPartnerShown = false;  // the notice of a station without a partner
    std::array<TradeButtonView, 4> buttons;
    int capacity = 0;  // the capacity bar: transactions left with the partner
    int maxCapacity = 12;
    std::string capacityLabel;
};

}  // namespace nc
