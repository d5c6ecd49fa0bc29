#pragma once

namespace nc::app {

// The window's own choices of the settings panel, kept in the settings store with the game's.
// The panels' size: 0 (none kept) fits them to the window.
float keptUiScale();
void keepUiScale(float scale);
// The level of detail the player chose; a choice ends the automatic measurement.
void chooseQuality(int level);
void chooseSimpleWater(bool simple);
// Puts the kept quality and water surface into effect; `quality` from the command line, when
// not 0, wins over the kept one.
void restoreDisplayChoices(int quality);

}  // namespace nc::app
