#include "world_map_picture.hpp"

#include <cstdint>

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
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    // Shrunk to a phone's window the picture keeps its coasts smooth.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace nc::app
