#pragma once

#include <epoxy/gl.h>
#include <imgui.h>

#include <future>
#include <string>
#include <vector>

#include "platform/assets.hpp"

namespace nc::app {

// The world map picture on the GPU: the one the world screen names. A new name's picture is read
// and its smaller levels made on a worker at once, and it goes to the GPU when the screen first
// shows: decoding it and making its mipmaps on the main thread cost the first frame 100 ms.
class WorldMapPicture {
  public:
    WorldMapPicture() = default;
    ~WorldMapPicture();
    WorldMapPicture(const WorldMapPicture&) = delete;
    WorldMapPicture& operator=(const WorldMapPicture&) = delete;

    // Follows the name; a picture that cannot be loaded is said once on the log and leaves none.
    void follow(const std::string& name, bool shown);
    bool loaded() const { return texture_ != 0; }
    ImTextureID texture() const;
    ImVec2 size() const { return size_; }

  private:
    // The picture and its smaller levels, largest first; `why` when it cannot be read.
    struct Levels {
        int width = 0;
        int height = 0;
        std::vector<std::vector<unsigned char>> texels;
        std::string why;
    };
    static Levels read(const std::string& name, const platform::Assets& assets);
    void upload(const Levels& levels);
    void release();

    std::string name_;
    std::future<Levels> reading_;
    GLuint texture_ = 0;
    ImVec2 size_;
};

}  // namespace nc::app
