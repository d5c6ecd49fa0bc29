#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>

#include "mesh.hpp"
#include "platform/image.hpp"

namespace nc::app {

// A linked shader program, or 0 with the compiler's or linker's words in `error`.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

// A new 2D texture, bound, with its filters (magnified by `filter`, shrunk by `minFilter`, the
// same when 0) and its wrapping on both axes.
GLuint newTexture(GLint filter, GLint wrap, GLint minFilter = 0);

// The picture of the back buffer: the frame just drawn, before it is shown, opaque.
platform::Image readBackBuffer(int width, int height);

// A mesh on the GPU: its distinct vertices and the triangles that index them, so that the
// corners that faces share are shaded once.
class GpuMesh {
  public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;

    void upload(const Mesh& mesh, bool everyFrame = false);
    void draw() const;
    bool empty() const { return count_ == 0; }

  private:
    void release();
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ebo_ = 0;
    GLsizei count_ = 0;
};

// Where the sun shines from (not of unit length): the models' light, the ground's and the
// shadows' direction all follow it.
constexpr glm::vec3 sunDirection{0.45f, 0.8f, 0.3f};
// What a face turned straight up gets from the sun and the sky in the world shader.
float upwardLight();

// The one shader of the 3D view: vertex colours, a sun and a sky light, a tint and a glow.
class WorldShader {
  public:
    bool build(std::string& error);
    ~WorldShader();
    void use(const glm::mat4& viewProjection, glm::vec3 cameraPosition) const;
    void setModel(const glm::mat4& model) const;
    void setTint(glm::vec4 tint, glm::vec3 glow = glm::vec3(0)) const;

  private:
    GLuint program_ = 0;
    GLint viewProjection_ = -1, model_ = -1, tint_ = -1, glow_ = -1, camera_ = -1, sun_ = -1;
};

}  // namespace nc::app
