#pragma once

#include <epoxy/gl.h>
#include <imgui.h>

#include <string>

namespace nc::app {

// The world map picture on the GPU: the one the world screen names, loaded from the assets once
// and again only when the screen names another.
class WorldMapPicture {
  public:
    WorldMapPicture() = default;
    ~WorldMapPicture();
    WorldMapPicture(const WorldMapPicture&) = delete;
    WorldMapPicture& operator=(const WorldMapPicture&) = delete;

    // Follows the name; a picture that cannot be loaded is said once on the log and leaves none.
    void follow(const std::string& name);
    bool loaded() const { return texture_ != 0; }
    ImTextureID texture() const;
    ImVec2 size() const { return size_; }

  private:
    void release();
    std::string name_;
    GLuint texture_ = 0;
    ImVec2 size_;
};

}  // namespace nc::app
