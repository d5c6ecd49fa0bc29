#include "city/construction_script.hpp"

// The service zones arrive with their own files; until then no tile is covered, no building has
// access and no overlay is drawn.
namespace nc {

void ConstructionScript::changeAccess(const LocalBuilding&, std::int8_t) {}
bool ConstructionScript::checkAccess(const LocalBuilding&, const std::string&) {
    return false;
}
void ConstructionScript::updateAccessText() {}
void ConstructionScript::displayZone(std::uint8_t, bool, bool) {}
void ConstructionScript::displayZoneLiveUpdate(const LocalBuilding&) {}
void ConstructionScript::clearZone() {}

}  // namespace nc
