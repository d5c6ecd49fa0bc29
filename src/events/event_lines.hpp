#pragma once

#include <string>

// What the random events share: how they tell the player, and what they ask of the city.
namespace nc::events {

// head + "\n" + the grey tag (unless left out) + old + "  >>  " + now
std::string changeLine(const std::string& head, int old, int now, bool grey = true);
// A plain news message: no marker, shown at once.
void tell(const std::string& title, const std::string& body, const std::string& effect);
// Completed buildings of that catalogue type.
int completedCount(int type);
inline bool hasCompleted(int type) {
    return completedCount(type) > 0;
}
int freeStorage();

// Gold or authority changed by `amount`, told with the line "+amount label icon" and the
// values before and after.
void giveGold(int amount, const std::string& title, const std::string& body);
void giveAuthority(int amount, const std::string& title, const std::string& body);
// `amount` of a good, its line reading "+amount label icon".
void giveGood(const std::string& good, int amount, const std::string& label,
              const std::string& title, const std::string& body);

}  // namespace nc::events
