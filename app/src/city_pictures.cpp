/*
 * Turns the cities' map images into textures for the menus, each on the first request for its
 * name. On a miss, CityPictures::of looks for the campaign entry with that picture name, loads the
 * map by the entry's title, recolours it in memory and uploads it. The result stays in textures_
 * until release, which needs the GL context, as does a first request.
 */
#include "city_pictures.hpp"

#include <cstdint>

#include "campaign/campaign_menus.hpp"
#include "gpu.hpp"
#include "platform/services.hpp"

namespace nc::app {

namespace {

// The map as a picture: its colours softened toward papyrus, and the red marks of the map's
// code, which mean nothing to a player, drawn as the brown of old ink.
void paint(platform::Image& map) {
    for (std::size_t i = 0; i + 3 < map.rgba.size(); i += 4) {
        std::uint8_t* p = &map.rgba[i];
        // Tested before the blend below, which would shift the values away from these limits.
        if (p[0] > 150 && p[1] < 90 && p[2] < 90) {
            p[0] = 150, p[1] = 110, p[2] = 70;
        }
        static constexpr std::uint8_t papyrus[3] = {246, 236, 214};
        for (int c = 0; c < 3; ++c) {
            // Three parts map to one part papyrus: black comes out as (61, 59, 53), and the brown
            // of a former red mark as (174, 141, 106).
            p[c] = static_cast<std::uint8_t>((p[c] * 3 + papyrus[c]) / 4);
        }
        p[3] = 255;
    }
}

GLuint upload(const platform::Image& image) {
    const GLuint texture = newTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Rows are read without padding between them. The setting stays in force for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    return texture;
}

}  // namespace

ImTextureID CityPictures::of(const std::string& picture) {
    auto found = textures_.find(picture);
    if (found == textures_.end()) {
        GLuint texture = 0;
        for (const auto& entry : menus::campaignEntries()) {
            if (picture != entry.picture) {
                continue;
            }
            platform::Image map;
            std::string error;
            if (platform::Services::r->assets().loadImage(std::string("city maps/") + entry.title,
                                                          map, error)) {
                // The upload binds its own texture, so the one bound before is noted here and put
                // back afterwards.
                GLint bound = 0;
                glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
                paint(map);
                texture = upload(map);
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
            } else {
                platform::Services::r->log().write("the picture of " + std::string(entry.title) +
                                                   " cannot be shown: " + error);
            }
        }
        // Failures and unknown names are stored too, as 0, so a menu that asks in each frame does
        // not read the disk or write the log again.
        found = textures_.emplace(picture, texture).first;
    }
    // A GL name is a small integer and ImTextureID a pointer, so it is widened to pointer size
    // first.
    return found->second == 0
               ? ImTextureID{}
               : reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(found->second));
}

void CityPictures::release() {
    for (const auto& [name, texture] : textures_) {
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
    // Emptying the map lets release run twice: the destructor's call then finds nothing left to
    // delete.
    textures_.clear();
}

}  // namespace nc::app
