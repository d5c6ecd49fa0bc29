/*
 * Holds the fixed figures of a building kind as plain data: cost, footprint, production, labour
 * and zone. It has no methods and checks nothing, so whoever fills a record must keep each number
 * within its field's narrow integer type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/zone_codes.hpp"

namespace nc {

// One building type of the catalogue. Not saved: the catalogue is rebuilt for every city.
struct Building {
    std::uint8_t type = 0;
    std::string bldName = "placeholder";
    std::uint8_t constTime = 0;
    std::int16_t constMoney = 0;
    std::int16_t constClay = 0;
    std::int16_t constBrick = 0;
    std::int16_t constStone = 0;
    std::int16_t constSculptures = 0;
    std::uint8_t width = 0;
    std::uint8_t depth = 0;
    float height = 0.8f;
    std::uint8_t roadVal = 10;
    bool coastal = false;
    bool ringRoad = false;
    std::string outputType;
    std::uint8_t outputAmount = 0;
    std::uint8_t outputStorageLimit = 0;
    bool manualProd = false;
    std::uint8_t inputAmountA = 0;
    std::uint8_t inputAmountB = 0;
    std::string inputTypeA;
    std::string inputTypeB;
    std::uint8_t outputCooldown = 0;
    std::uint8_t inputCooldown = 0;
    // Signed, unlike the worker and storage figures below it, so it can hold a negative amount,
    // down to -128.
    std::int8_t authorityIncr = 0;
    std::uint8_t workerSupply = 0;
    std::uint8_t workerDemand = 0;
    std::uint8_t storageIncr = 0;
    std::string zoneType;
    std::uint8_t zoneSize = 0;
    std::uint8_t zoneReq = ground::none;
};

}  // namespace nc
