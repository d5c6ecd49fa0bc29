#include "presentation/camera_script.hpp"

namespace nc {

CameraScript* CameraScript::r = nullptr;

namespace {

// Looking straight down at the grid, 16 pixels a tile, until a host installs its camera.
constexpr float pixelsPerTile = 16;

}  // namespace

CameraScript::CameraScript()
    : projection([](Vec3 p) {
          return ScreenPoint{{p.x * pixelsPerTile, p.z * pixelsPerTile}};
      }) {}

// The screen settings and the starting view arrive with the camera.
void CameraScript::start() {}

}  // namespace nc
