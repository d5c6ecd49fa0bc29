#pragma once

#include <filesystem>
#include <string>

#include "city/grid.hpp"
#include "platform/geometry.hpp"
#include "platform/image.hpp"

namespace nc {

// The map painter: a developer's tool, apart from play, that paints a city's map image tile by
// tile under a top-down orthographic view.
class RegistrationScript {
  public:
    static constexpr float camHeight = 100;
    static constexpr float startOrthoSize = 40;
    static constexpr int defaultImgSize = 100;

    bool registrationOn = false;
    // The view: the map point it looks down on and half the height it shows, in tiles.
    float camX = 0;
    float camZ = 0;
    float orthoSize = startOrthoSize;
    Color32 currentCol = wet1Col;
    std::string currentColName = "wet1";
    int imgSize = defaultImgSize;
    std::string imgName = "map";
    platform::Image img;

    // Paints on this image from now on; its width is the map's side.
    void loadImg(platform::Image image, std::string name);
    // Turns the painter on, looking straight down on the middle of the map, or off.
    void startEndReg();
    // Chooses the paint by its name; false (and nothing changes) for a name it does not know.
    bool setTileType(const std::string& name);
    // One frame's step of the keys: move by whole tiles, widen or narrow the view.
    void moveCam(float dx, float dz);
    void widen(float amount);
    // The tile under a map point, painted with the chosen colour; false when the point lies off
    // the map ("Hit nothing!").
    bool paint(float x, float z);
    void resetImg();
    // Writes the image as `<imgName>.png` in `folder`; false with the reason.
    bool saveImg(const std::filesystem::path& folder, std::string& error) const;
};

}  // namespace nc
