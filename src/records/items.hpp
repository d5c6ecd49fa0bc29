#pragma once

#include <cstdint>
#include <string>

namespace nc {

// The city's whole material state. Saved with the city.
struct Items {
    // The most the store holds of all goods together: its total is a 16-bit count.
    static constexpr int mostStored = 32767;

    int treasury = 0;
    std::int16_t authority = 15;
    std::int16_t workerSupply = 0;
    std::int16_t workerDemand = 0;
    std::int16_t stockpileCapacity = 50;
    std::int16_t currentStockpile = 0;
    std::int16_t foodStockpile = 0;
    std::int16_t linnenStockpile = 0;
    std::int16_t potteryStockpile = 0;
    std::int16_t clayStockpile = 0;
    std::int16_t brickStockpile = 0;
    std::int16_t stoneStockpile = 0;
    std::int16_t copperStockpile = 0;
    std::int16_t sculptureStockpile = 0;
    std::int16_t axemen = 0;
    std::int16_t archers = 0;
    std::uint8_t treasuryDefMonths = 0;
    std::uint8_t treasuryLowMonths = 0;
    std::uint8_t authorityLowMonths = 0;
    std::uint8_t greatProjProgress = 0;
    std::uint8_t foodVal = 4;
    std::uint8_t linnenVal = 4;
    std::uint8_t potteryVal = 7;
    std::uint8_t clayVal = 3;
    std::uint8_t brickVal = 6;
    std::uint8_t stoneVal = 8;
    std::uint8_t copperVal = 10;
    std::uint8_t sculptureVal = 30;

    // The unit value of one of the eight goods; 0 (and a log line) for any other string.
    int getResourceVal(const std::string& resource) const;
    // The stockpile of one of the eight goods, or nullptr.
    std::int16_t* stockpileOf(const std::string& type);
    const std::int16_t* stockpileOf(const std::string& type) const;
    int stockpileSum() const;

    bool operator==(const Items&) const = default;
};

}  // namespace nc
