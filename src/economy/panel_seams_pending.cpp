#include "city/construction_script.hpp"

namespace nc {

// The deposit panel arrives with the building panels; until then a tap on a deposit shows nothing.
void ConstructionScript::displayResourcePanel(const std::string&) {}

}  // namespace nc
