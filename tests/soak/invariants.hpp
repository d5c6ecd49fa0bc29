#pragma once

#include <string>
#include <vector>

#include "records/expedition_data.hpp"
#include "records/items.hpp"

namespace nc::soak {

// What the checks compare with: the game as it stood before the action.
struct Baseline {
    Items store;
    // The storage capacity that no working building gives: the episode's starting capacity.
    int capacityBase = 0;
    ExpeditionData expedition;
};

// What the action just played may do by the rules of the game.
struct ActionLicence {
    // Adds goods without looking at the free storage: a refund of queued inputs, a scripted
    // gift, an episode's starting stock; or takes away storage from under the goods.
    bool overfillsStorage = false;
    // Starts, continues, restarts or reloads a city: calendar and store begin anew.
    bool newGame = false;
};

Baseline observe();

// Every invariant of the running game that does not hold now, one message each; empty when all
// hold. `before` is what observe() gave before the action.
std::vector<std::string> brokenInvariants(const Baseline& before, const ActionLicence& licence);

}  // namespace nc::soak
