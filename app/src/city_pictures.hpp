#pragma once

#include <epoxy/gl.h>
#include <imgui.h>

#include <map>
#include <string>

namespace nc::app {

// The menus' pictures of the nine cities: each city's own map image, loaded once into a
// texture when first asked for.
class CityPictures {
  public:
    CityPictures() = default;
    CityPictures(const CityPictures&) = delete;
    CityPictures& operator=(const CityPictures&) = delete;
    ~CityPictures() { release(); }

    // The picture named as the menus name it ("abdjuSprite"); none for an unknown name or a
    // map that cannot be read.
    ImTextureID of(const std::string& picture);
    // The textures go before the GL context does.
    void release();

  private:
    std::map<std::string, GLuint> textures_;  // by picture name; 0 for one that failed
};

}  // namespace nc::app
