/*
 * Keeps one GL texture in step with a picture's name: a new name frees the old texture, then loads
 * and uploads the new picture. Id 0 means no picture. A GL context must be current whenever a
 * texture is made or freed, the destructor included.
 */
#include "world_map_picture.hpp"

#include <cstdint>

#include "gpu.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace nc::app {

WorldMapPicture::~WorldMapPicture() {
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

void WorldMapPicture::follow(const std::string& name) {
    if (name == name_) {
        return;
    }
    // Kept before loading, so a picture that fails is not tried and logged again on every call.
    name_ = name;
    release();
    if (name.empty()) {
        return;
    }
    platform::Image image;
    std::string why;
    if (!platform::Services::r->assets().loadImage(name, image, why)) {
        platform::Services::r->log().write("the world map \"" + name + "\" is not shown: " + why);
        return;
    }
    // Shrunk to a phone's window the picture keeps its coasts smooth.
    texture_ = newTexture(GL_LINEAR, GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    // The mipmap filter needs the smaller levels; without them the texture is incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace nc::app
