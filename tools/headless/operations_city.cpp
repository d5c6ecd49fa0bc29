#include "city/construction_script.hpp"
#include "operations.hpp"

namespace nc::headless {

void registerCityOperations(OperationRegistry& reg) {
    reg.add("ConstructionScript.enterCity", "mapName:string", [](const Args& a) {
        return std::optional<std::string>(jsonBool(ConstructionScript::r->enterCity(a.text(0))));
    });
}

}  // namespace nc::headless
