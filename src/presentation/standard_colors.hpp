/*
 * Gathers the game's colours in two forms, byte values and opening rich-text tags, all reached
 * through one shared pointer.
 */
#pragma once

#include "platform/geometry.hpp"

namespace nc {

// The palette and the rich-text colour tags that every text of the game uses.
class StandardColors {
  public:
    static StandardColors* r;

    Color32 white32{255, 255, 255, 255};
    Color32 lightGrey32{225, 220, 212, 255};
    Color32 grey32{150, 144, 136, 255};
    Color32 greenOlive32{160, 190, 90, 255};
    Color32 brownLight32{180, 150, 140, 255};
    Color32 selected32{255, 240, 160, 255};
    Color32 redWarning32{207, 116, 116, 255};
    Color32 orangeWarning32{222, 160, 90, 255};
    Color32 transparentBlack32{0, 0, 0, 110};

    // Each tag only opens a colour, so a caller that changes colour in mid-text writes the closing
    // tag itself, as UIScript::invChange does between its two lines.
    const char* greenOliveTxt = "<color=#A4BE59>";
    const char* redWarningTxt = "<color=#CF7474>";
    const char* badRedTxt = "<color=#CD6868>";
    const char* goodGreenTxt = "<color=#5A9642>";
    const char* standardGreyTxt = "<color=#6E645A>";
    const char* mediumGreyTxt = "<color=#877D73>";
    const char* lightGreyTxt = "<color=#A0968C>";
    const char* lightRedTxt = "<color=#FF8278>";
    const char* lightGreenTxt = "<color=#96FF78>";
};

}  // namespace nc
