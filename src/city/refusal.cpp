/*
 * Delivers the two texts of a refusal independently: an empty one is skipped, and both may be
 * sent.
 */
#include "city/refusal.hpp"

#include "platform/services.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

void tell(const Refusal& refusal) {
    if (!refusal.log.empty()) {
        platform::Services::r->log().write(refusal.log);
    }
    if (!refusal.infoBox.empty()) {
        UIScript::r->infoBox(refusal.infoBox, refusal.xAdj, refusal.yAdj);
    }
}

}  // namespace nc
