/*
 * Turns a press and release on a placed building into a selection: press stamps the time, and
 * release compares it with tapLimit before opening the panel.
 */
#include "economy/building_script_local.hpp"

#include "city/construction_script.hpp"
#include "economy/tap_timing.hpp"
#include "presentation/sound_script.hpp"

namespace nc {

void BuildingScriptLocal::press() {
    if (lb && lb->placed && !tapOverPanel()) {
        time = tapClock();
    }
}

void BuildingScriptLocal::release() {
    auto& city = *ConstructionScript::r;
    // A press that did not count leaves the older time standing, so the release after it is
    // measured from that earlier press.
    if (!lb || !lb->placed || tapOverPanel() || tapClock() - time > tapLimit || city.constructing) {
        return;
    }
    SoundScript::r->playBldSelection(*lb);
    city.currentLb = lb;
    city.displayBldPanel();
}

}  // namespace nc
