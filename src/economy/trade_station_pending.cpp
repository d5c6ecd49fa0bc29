#include "city/construction_script.hpp"

namespace nc {

// The trade stations' panels arrive with trade.
void ConstructionScript::updateTradeRoutesPanel() {}
void ConstructionScript::updateTradeVolSlider() {}

}  // namespace nc
