/*
 * Fills the buy and sell panel of the selected trade station. updateSmallTradePanel rebuilds each
 * button from the partner's goods and the same price methods that buySell2 uses, so the figures
 * shown are the ones applied. updateTradeVolSlider redraws only the volume left, which is what
 * buySell2 needs after a trade.
 */
#include <string>

#include "city/construction_script.hpp"
#include "economy/trade_goods.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/goods.hpp"

namespace nc {

void ConstructionScript::openSmallTradePanel() {
    bldPanel.tradePanelShown = true;
    updateSmallTradePanel();
}

void ConstructionScript::updateSmallTradePanel() {
    // Cleared first, so buttons of the previous partner don't linger when the early return below
    // is taken or a good is missing.
    for (TradeButtonView& button : smallTradePanel.buttons) {
        button = {};
    }
    const City* partner = tradePartner();
    smallTradePanel.noPartnerShown = partner == nullptr;
    updateTradeVolSlider();
    if (!partner) {
        return;
    }
    const auto& colors = *StandardColors::r;
    const auto& ui = *UIScript::r;
    for (int i = 0; i < static_cast<int>(smallTradePanel.buttons.size()); ++i) {
        const std::string& good = tradedGood(*partner, i);
        if (!findGood(good)) {
            continue;
        }
        const bool buy = buyButton(i);
        // For a good worth 10 without the merchant, a buy button reads -12 and a sell button +10,
        // or +15 with Punt.
        smallTradePanel.buttons[static_cast<std::size_t>(i)] = {
            true, std::string(buy ? "Buy" : "Sell") + "\n<size=38>" + ui.getTxtSprite(good) +
                      "</size>\n" + (buy ? colors.badRedTxt : colors.goodGreenTxt) +
                      (buy ? "-" : "+") +
                      std::to_string(buy ? buyPrice(good) : sellPrice(*partner, good)) +
                      " <size=28><sprite=8>"};
    }
}

void ConstructionScript::updateTradeVolSlider() {
    const City* partner = tradePartner();
    smallTradePanel.maxCapacity = tradeCapacity;
    if (!partner) {
        smallTradePanel.capacity = 0;
        smallTradePanel.capacityLabel.clear();
        return;
    }
    smallTradePanel.capacity = partner->remainingTradeVol;
    smallTradePanel.capacityLabel =
        std::to_string(partner->remainingTradeVol) + "  /  " + std::to_string(tradeCapacity);
}

}  // namespace nc
