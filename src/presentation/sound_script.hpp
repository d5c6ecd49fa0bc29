#pragma once

#include <string>
#include <vector>

namespace nc {

// Music and sound effects on the two audio sources of the host.
class SoundScript {
  public:
    static SoundScript* r;

    std::vector<std::string> played;  // the play operations so far, in order

    void start();
    void playButtonPress();
    void playClosePanel();
    void playInfoBox();
};

}  // namespace nc
