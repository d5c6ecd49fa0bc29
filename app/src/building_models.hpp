#pragma once

#include "mesh.hpp"

namespace nc::app {

// The model of a building type, built by code in the building's own space: centred on its
// unturned footprint of width x depth tiles, standing on y = 0, its front towards -z.
Mesh buildingModel(int type, int look, float width, float depth, float height);

// A building site: its foundation and scaffolding over the footprint.
Mesh constructionSite(float width, float depth, bool scaffolding);

// A walker figure of one of the variants, standing at the origin and facing +z.
Mesh walkerFigure(int variant);
// A ship, its bow towards -z.
Mesh shipModel();

}  // namespace nc::app
