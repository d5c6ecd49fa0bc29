#pragma once

namespace nc::app {

// Until the episode flow opens the game, it starts in Zawty with a store stocked for play. One
// place, so that the real start-up can take it over.
void startInZawty();

}  // namespace nc::app
