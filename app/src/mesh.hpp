#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace nc::app {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

inline glm::vec4 shade(glm::vec4 c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
inline glm::vec4 rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Triangles built by code: the game's models are simple solids in a warm palette.
class Mesh {
  public:
    std::vector<Vertex> vertices;

    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
    // A triangle seen from both sides, for the thin leaves that back-face culling would hide.
    void twoSidedTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    // Winds every triangle from vertex `from` on so that it faces away from `inside`: the
    // view culls back faces, so each face of a solid must turn its front outwards.
    void faceAwayFrom(std::size_t from, glm::vec3 inside);
    // An axis-aligned box standing on the centre of its bottom face.
    void box(glm::vec3 bottomCentre, glm::vec3 size, glm::vec4 color);
    // A standing cylinder (or a cone with topRadius 0).
    void cylinder(glm::vec3 bottomCentre, float radius, float topRadius, float height,
                  glm::vec4 color, int segments = 10);
    // A four-sided pyramid over a rectangle, or a frustum when topScale > 0.
    void pyramid(glm::vec3 bottomCentre, glm::vec2 base, float height, glm::vec4 color,
                 float topScale = 0);
    // A pitched roof (a triangular prism) whose ridge runs along x.
    void ridgeRoof(glm::vec3 bottomCentre, glm::vec3 size, glm::vec4 color);
    void append(const Mesh& other, const glm::mat4& transform);
    bool empty() const { return vertices.empty(); }
};

}  // namespace nc::app
