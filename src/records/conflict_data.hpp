#pragma once

#include <cstdint>

namespace nc {

// The one conflict that may be under way, from dispatch or warning to the army's return. A
// record with every default means peace. Saved with the world.
struct ConflictData {
    float avoidChance = 0.95f;    // chance that a qualifying enemy does not attack in a quarter
    std::uint8_t enemyCity = 99;  // 99: none
    int playerAxemen = 0;
    int playerArchers = 0;
    int enemyAxemen = 0;
    int enemyArchers = 0;
    int defenses = 0;
    std::uint8_t battleType = 99;  // 0..3 the player attacks, 4..6 the enemy does; 99: none
    bool playerWon = false;
    bool armyHome = true;
    int battleMonth = -1;
    int returnMonth = -1;
    int playerAxemenLosses = 0;
    int playerArcherLosses = 0;
    int enemyAxemenLosses = 0;
    int enemyArcherLosses = 0;

    bool operator==(const ConflictData&) const = default;
};

}  // namespace nc
