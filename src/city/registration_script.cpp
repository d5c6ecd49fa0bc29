/*
 * Edits a city map image in memory, one pixel for each tile, and writes it out as a PNG. loadImg()
 * supplies the image, setTileType() picks the colour that paint() puts down, and saveImg() stores
 * the result. The side imgSize sets both the middle of the view and the size of the blank image
 * that resetImg() makes.
 */
#include "city/registration_script.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "city/grid.hpp"
#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"
#include "platform/services.hpp"

namespace nc {

namespace {

struct NamedColour {
    const char* name;
    Color32 colour;
};

// setTileType() compares these names letter for letter; the stone colour is called "marble" here.
constexpr std::array<NamedColour, 8> paints{{
    {"wet0", wet0Col},
    {"wet1", wet1Col},
    {"wet2", wet2Col},
    {"water", waterCol},
    {"nothing", nothingCol},
    {"marble", stoneCol},
    {"copper", copperCol},
    {"block", blockCol},
}};

void log(const std::string& line) {
    platform::Services::r->log().write(line);
}

}  // namespace

void RegistrationScript::loadImg(platform::Image image, std::string name) {
    img = std::move(image);
    // Read from img, because the parameter has already been moved from.
    imgSize = img.width;
    imgName = std::move(name);
}

void RegistrationScript::startEndReg() {
    registrationOn = !registrationOn;
    if (registrationOn) {
        // A side of 100 puts the view at 50, 50. Switching off leaves the view as it is.
        camX = static_cast<float>(imgSize) / 2;
        camZ = static_cast<float>(imgSize) / 2;
        orthoSize = startOrthoSize;
    }
}

bool RegistrationScript::setTileType(const std::string& name) {
    const auto it = std::find_if(paints.begin(), paints.end(),
                                 [&name](const NamedColour& p) { return name == p.name; });
    if (it == paints.end()) {
        log("No paint is called \"" + name + "\"");
        return false;
    }
    currentCol = it->colour;
    currentColName = it->name;
    return true;
}

void RegistrationScript::moveCam(float dx, float dz) {
    camX += dx;
    camZ += dz;
}

void RegistrationScript::widen(float amount) {
    // A view narrower than one tile would show nothing to paint.
    orthoSize = std::max(1.0f, orthoSize + amount);
}

bool RegistrationScript::paint(float x, float z) {
    // A plain cast rounds towards zero and would turn -0.5 into tile 0; floor gives -1, which lies
    // off the map.
    const int tx = static_cast<int>(std::floor(x));
    const int tz = static_cast<int>(std::floor(z));
    if (!img.contains(tx, tz)) {
        log("Hit nothing!");
        return false;
    }
    img.setPixel(tx, tz, currentCol);
    log("set x" + std::to_string(tx) + " z" + std::to_string(tz) + " as " + currentColName);
    return true;
}

void RegistrationScript::resetImg() {
    // Replaces the whole image, so paint that was not saved is gone.
    img = platform::Image(imgSize, imgSize);
    for (int z = 0; z < imgSize; ++z) {
        for (int x = 0; x < imgSize; ++x) {
            img.setPixel(x, z, wet1Col);
        }
    }
}

bool RegistrationScript::saveImg(const std::filesystem::path& folder, std::string& error) const {
    // The name is checked before the work of encoding.
    const auto file = platform::fileInFolder(folder, imgName + ".png");
    if (!file) {
        error = "\"" + imgName + "\" cannot name a file";
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!platform::encodePng(img, png, error)) {
        return false;
    }
    // The view only borrows the bytes of png, which must live until the write returns.
    return platform::writeFileAtomically(
        *file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

}  // namespace nc
