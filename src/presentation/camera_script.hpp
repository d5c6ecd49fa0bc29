#pragma once

#include <string>

#include "platform/geometry.hpp"

namespace nc {

// The city camera; for now the projection that building pop-ups hang by. The host that draws
// the city replaces it with its real camera.
class CameraScript {
  public:
    static CameraScript* r;

    Projection projection;
    // The centre of the view on the ground (the camera rig's position): where a ghost stands.
    Vec3 viewCentre{50, 0, 50};
    bool dontMove = false;  // a pressed ghost holds the camera still
    float buildSlow = 1;    // drag and pan factor: slower while a building is being placed

    CameraScript();
    ScreenPoint worldToScreen(Vec3 point) const { return projection(point); }
    void start();
    // Places the view at the named city's starting view.
    void setStartCam(const std::string& city);
};

}  // namespace nc
