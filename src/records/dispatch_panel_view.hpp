#pragma once

#include <string>

namespace nc {

// The panel on which the player sends the whole army against the selected city, or thinks
// better of it.
struct DispatchPanelView {
    bool shown = false;
    std::string headline;  // rich text: what the attack is, then the target's defences and army
    std::string forces;    // rich text: the player's army and how long the march takes
    // A foreign city may be raided or conquered: the panel offers the other of the two.
    bool typeChoiceShown = false;
};

}  // namespace nc
