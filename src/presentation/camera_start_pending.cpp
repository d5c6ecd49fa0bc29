#include "presentation/camera_script.hpp"

namespace nc {

// The cities' starting views arrive with the camera rig.
void CameraScript::setStartCam(const std::string&) {}

}  // namespace nc
