#pragma once

#include "platform/geometry.hpp"

namespace nc {

// The city camera; for now the projection that building pop-ups hang by. The host that draws
// the city replaces it with its real camera.
class CameraScript {
  public:
    static CameraScript* r;

    Projection projection;

    CameraScript();
    ScreenPoint worldToScreen(Vec3 point) const { return projection(point); }
    void start();
};

}  // namespace nc
