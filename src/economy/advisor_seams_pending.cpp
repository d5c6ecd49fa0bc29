#include "city/construction_script.hpp"

namespace nc {

// The city hall's advisors and panel arrive with the city hall; until then no advisor is hired,
// so demolishing the civic center has no effect to withdraw and no panel to redraw.
void ConstructionScript::reverseAdvisorEffect(int) {}
void ConstructionScript::updateCityHallPanel() {}

}  // namespace nc
