#pragma once

#include <string>
#include <utility>

namespace nc {

// What a goal measures; saved as its number.
enum class GoalType : int {
    finishTut = 0,
    endless = 1,
    treasury = 2,
    foodStock = 3,
    woolStock = 4,
    oilStock = 5,
    clayStock = 6,
    stoneStock = 7,
    brickStock = 8,
    copperStock = 9,
    sculptureStock = 10,
    populationSize = 11,
    authority = 12,
    axemenNr = 13,
    archersNr = 14,
    openTrade = 15,
    conquer = 16,
    explore = 17,
    greatProjProg = 18,
    templeNr = 19,
    abodesNr = 20,
    farmNr = 21,
    towerNr = 22,
    copperSmithNr = 23,
    smelterNr = 24,
    quarryNr = 25,
    cityHallLv = 26,
    statueNr = 27,
    residenceNr = 28,
    barracksNr = 29,
    constCampNr = 30,
    tradeStationNr = 31,
    impPalaceNr = 32,
    estatesNr = 33,
    pagodaNr = 34,
    potteryWeaveryNr = 35,
    sculptorNr = 36,
    parkNr = 37,
    obeliskNr = 38,
    claypitNr = 39,
};

// One line of an episode's goals list. For openTrade, conquer and explore the target is the
// index of the city concerned; current holds -1000 ("yes") or -2000 ("no") for yes/no goals.
struct Goal {
    GoalType type = GoalType::finishTut;
    int current = 0;
    int target = 0;
    std::string desc;
    bool achieved = false;

    Goal() = default;
    Goal(GoalType gt, int t, std::string d) : type(gt), target(t), desc(std::move(d)) {}

    bool operator==(const Goal&) const = default;
};

}  // namespace nc
