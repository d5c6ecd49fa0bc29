#include "presentation/walker_script.hpp"

namespace nc {

// Walkers and the city's ship routes arrive with their ticker; until then a city change has
// nobody to send home and no ship to set sailing.
void WalkerScript::removeAllWalkers() {}
void WalkerScript::loadShips() {}

}  // namespace nc
