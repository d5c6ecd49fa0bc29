#pragma once

#include <optional>
#include <string>
#include <utility>

namespace nc {

// Why the game will not do what was asked: the info box the player sees and where it shows, and
// a log line for a request that no button of the game makes. With neither, the request had
// nothing to act on and is dropped without a word.
struct Refusal {
    std::string infoBox;
    int xAdj = 0;
    int yAdj = 0;
    std::string log;
};

// A refusal, or none when the action is allowed.
using Verdict = std::optional<Refusal>;

inline Refusal toldRefusal(std::string infoBox, int xAdj = 0, int yAdj = 0) {
    Refusal refusal;
    refusal.infoBox = std::move(infoBox);
    refusal.xAdj = xAdj;
    refusal.yAdj = yAdj;
    return refusal;
}

inline Refusal loggedRefusal(std::string line) {
    Refusal refusal;
    refusal.log = std::move(line);
    return refusal;
}

// Shows the info box and writes the log line that the refusal holds.
void tell(const Refusal& refusal);

}  // namespace nc
