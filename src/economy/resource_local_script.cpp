/*
 * Treats a press and release within tapLimit as a tap and asks for the deposit's panel, unless a
 * panel or `constructing` prevents it.
 */
#include "economy/resource_local_script.hpp"

#include "city/construction_script.hpp"
#include "economy/tap_timing.hpp"

namespace nc {

void ResourceLocalScript::press() {
    if (!tapOverPanel()) {
        time = tapClock();
    }
}

void ResourceLocalScript::release() {
    if (tapOverPanel() || tapClock() - time > tapLimit || ConstructionScript::r->constructing) {
        return;
    }
    ConstructionScript::r->displayResourcePanel(type);
}

}  // namespace nc
