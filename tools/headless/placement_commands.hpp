#pragma once

#include <string>
#include <vector>

namespace nc::headless {

// `ghost X Z`: the view centre moves so that the ghost's anchor is tile (X, Z), and the ghost
// runs its per-frame step.
void moveGhost(long long x, long long z);

// `place TYPE X Z [ROTATIONS]`: the build menu (whose blocker may cover the build button), the
// build button, the rotate button, the ghost and the confirm button, each as the game runs them.
// The arguments are TYPE (a type number or a name), X, Z and optionally ROTATIONS.
void placeBuilding(const std::vector<std::string>& args);

}  // namespace nc::headless
