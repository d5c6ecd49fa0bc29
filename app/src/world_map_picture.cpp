#include "world_map_picture.hpp"

#include <cstdint>

#include "gpu.hpp"
#include "mip_levels.hpp"
#include "platform/assets.hpp"
#include "platform/image.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace nc::app {

namespace {

// Levels down to this side; the map is never drawn smaller than a phone's window shows it.
constexpr int smallestSide = 64;

}  // namespace

WorldMapPicture::~WorldMapPicture() {
    if (reading_.valid()) {
        reading_.wait();
    }
    release();
}

void WorldMapPicture::release() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }
}

ImTextureID WorldMapPicture::texture() const {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture_));
}

WorldMapPicture::Levels WorldMapPicture::read(const std::string& name,
                                              const platform::Assets& assets) {
    Levels levels;
    platform::Image image;
    if (!assets.loadImage(name, image, levels.why)) {
        return levels;
    }
    levels.width = image.width;
    levels.height = image.height;
    levels.texels.push_back(std::move(image.rgba));
    for (int w = levels.width, h = levels.height; w / 2 >= smallestSide && h / 2 >= smallestSide;
         w /= 2, h /= 2) {
        levels.texels.push_back(halved(levels.texels.back(), w, h));
    }
    return levels;
}

void WorldMapPicture::follow(const std::string& name, bool shown) {
    if (name != name_) {
        name_ = name;
        release();
        if (reading_.valid()) {
            reading_.wait();
        }
        reading_ = {};
        if (!name.empty()) {
            // The worker reads through its own copy of the assets, which outlives no scene.
            reading_ = std::async(
                std::launch::async,
                [name, assets = platform::Services::r->assets()] { return read(name, assets); });
        }
    }
    if (shown && reading_.valid()) {
        const Levels levels = reading_.get();
        if (!levels.why.empty()) {
            platform::Services::r->log().write("the world map \"" + name +
                                               "\" is not shown: " + levels.why);
            return;
        }
        upload(levels);
    }
}

void WorldMapPicture::upload(const Levels& levels) {
    // Shrunk to a phone's window the picture keeps its coasts smooth.
    texture_ = newTexture(GL_LINEAR, GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    static_cast<GLint>(levels.texels.size()) - 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = levels.width, h = levels.height;
    for (std::size_t level = 0; level < levels.texels.size(); ++level, w /= 2, h /= 2) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, w, h, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, levels.texels[level].data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    size_ = {static_cast<float>(levels.width), static_cast<float>(levels.height)};
}

}  // namespace nc::app
