#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace nc::app {

// The ground's tops: each tile's colour comes from a texture of the whole grid, so that flat
// stretches are drawn as a few large rectangles. Water can ripple with a scrolling wave texture.
class GroundShader {
  public:
    bool build(std::string& error);
    ~GroundShader();
    // The ground's picture over a grid of n tiles: `texels` × `texels` RGBA, rows along z.
    void setGround(int n, int texels, const std::vector<std::uint8_t>& rgba);
    void useLand(const glm::mat4& viewProjection) const;
    void useWater(const glm::mat4& viewProjection, bool rippling, double seconds) const;

  private:
    struct Program {
        GLuint id = 0;
        GLint viewProjection = -1, invSize = -1, tiles = -1, waves = -1, time = -1;
    };
    bool link(Program& program, const char* fragmentSource, std::string& error);
    void use(const Program& program, const glm::mat4& viewProjection) const;
    Program land_, water_;
    GLuint tileTexture_ = 0, waveTexture_ = 0;
    int size_ = 1;
};

}  // namespace nc::app
