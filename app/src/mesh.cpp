/*
 * Builds simple solids as a plain list of triangles, three vertices each, with no index list. Each
 * triangle gets one flat normal from its winding. The solids note where their vertices start, add
 * faces in whatever winding is handy, and then have them turned outwards from a point inside.
 * Finished meshes can be merged through a transform.
 */
#include "mesh.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace nc::app {

void Mesh::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    // The normal follows the order of the corners: (0,0,0), (0,0,1), (1,0,0) gives (0,1,0),
    // straight up.
    glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Corners in one line give a zero normal; pointing it up avoids a division by zero.
    n = length > 0 ? n / length : glm::vec3(0, 1, 0);
    vertices.push_back({a, n, color});
    vertices.push_back({b, n, color});
    vertices.push_back({c, n, color});
}

// The corners must go round the edge in order, because the split runs from `a` to `c`.
void Mesh::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    triangle(a, b, c, color);
    triangle(a, c, d, color);
}

void Mesh::twoSidedTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    triangle(a, b, c, color);
    triangle(a, c, b, color);
}

void Mesh::faceAwayFrom(std::size_t from, glm::vec3 inside) {
    // `from` must be the first vertex of a triangle, since the loop steps in threes from there.
    for (std::size_t i = from; i + 2 < vertices.size(); i += 3) {
        Vertex* t = &vertices[i];
        const glm::vec3 centre = (t[0].position + t[1].position + t[2].position) / 3.0f;
        // A normal pointing back towards `inside` marks a face wound the wrong way. Swapping two
        // corners reverses the winding, and the normals are negated to match. This suits solids in
        // which `inside` lies behind every face.
        if (glm::dot(t[0].normal, centre - inside) < 0) {
            std::swap(t[1], t[2]);
            for (int k = 0; k < 3; ++k) {
                t[k].normal = -t[k].normal;
            }
        }
    }
}

// Five faces only: the underside is left out.
void Mesh::box(glm::vec3 p, glm::vec3 s, glm::vec4 color) {
    const float x0 = p.x - s.x / 2, x1 = p.x + s.x / 2;
    const float y0 = p.y, y1 = p.y + s.y;
    const float z0 = p.z - s.z / 2, z1 = p.z + s.z / 2;
    // Sides a little darker than the top, so that a shape reads even in flat light.
    const glm::vec4 side = shade(color, 0.9f);
    const std::size_t from = vertices.size();
    quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, color);
    quad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, side);
    quad({x1, y0, z1}, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, side);
    quad({x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, side);
    quad({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, side);
    faceAwayFrom(from, p + glm::vec3(0, s.y / 2, 0));
}

void Mesh::cylinder(glm::vec3 p, float radius, float topRadius, float height, glm::vec4 color,
                    int segments) {
    // With the default 10 segments each step is 36 degrees.
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    const std::size_t from = vertices.size();
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const glm::vec3 b0 = p + glm::vec3(std::cos(a0) * radius, 0, std::sin(a0) * radius);
        const glm::vec3 b1 = p + glm::vec3(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        const glm::vec3 t0 =
            p + glm::vec3(std::cos(a0) * topRadius, height, std::sin(a0) * topRadius);
        const glm::vec3 t1 =
            p + glm::vec3(std::cos(a1) * topRadius, height, std::sin(a1) * topRadius);
        // A frustum needs a side quad and a slice of the lid for each segment. A cone's side
        // shrinks to one triangle at the tip. Neither gets an underside.
        if (topRadius > 0) {
            quad(b0, t0, t1, b1, color);
            triangle(p + glm::vec3(0, height, 0), t1, t0, color);
        } else {
            triangle(b0, p + glm::vec3(0, height, 0), b1, color);
        }
    }
    faceAwayFrom(from, p + glm::vec3(0, height / 2, 0));
}

void Mesh::pyramid(glm::vec3 p, glm::vec2 base, float height, glm::vec4 color, float topScale) {
    const float x = base.x / 2, z = base.y / 2;
    // The top is the base times `topScale`: a base of 4 by 2 with 0.5 gets a top of 2 by 1.
    const float tx = x * topScale, tz = z * topScale;
    const glm::vec3 b[4] = {p + glm::vec3(-x, 0, -z), p + glm::vec3(x, 0, -z),
                            p + glm::vec3(x, 0, z), p + glm::vec3(-x, 0, z)};
    const glm::vec3 t[4] = {p + glm::vec3(-tx, height, -tz), p + glm::vec3(tx, height, -tz),
                            p + glm::vec3(tx, height, tz), p + glm::vec3(-tx, height, tz)};
    const glm::vec3 apex = p + glm::vec3(0, height, 0);
    const std::size_t from = vertices.size();
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // The faces towards x are darker than those towards z, so neighbouring sides differ at
        // their shared edge.
        const glm::vec4 c = shade(color, i % 2 == 0 ? 1.0f : 0.88f);
        if (topScale > 0) {
            quad(b[i], t[i], t[j], b[j], c);
        } else {
            triangle(b[i], apex, b[j], c);
        }
    }
    if (topScale > 0) {
        quad(t[0], t[3], t[2], t[1], color);
    }
    faceAwayFrom(from, p + glm::vec3(0, height / 2, 0));
}

void Mesh::ridgeRoof(glm::vec3 p, glm::vec3 s, glm::vec4 color) {
    const float x0 = p.x - s.x / 2, x1 = p.x + s.x / 2;
    const float z0 = p.z - s.z / 2, z1 = p.z + s.z / 2;
    const float y0 = p.y, y1 = p.y + s.y;
    const std::size_t from = vertices.size();
    quad({x0, y0, z0}, {x0, y1, p.z}, {x1, y1, p.z}, {x1, y0, z0}, color);
    quad({x1, y0, z1}, {x1, y1, p.z}, {x0, y1, p.z}, {x0, y0, z1}, shade(color, 0.9f));
    triangle({x0, y0, z0}, {x0, y0, z1}, {x0, y1, p.z}, shade(color, 0.85f));
    triangle({x1, y0, z1}, {x1, y0, z0}, {x1, y1, p.z}, shade(color, 0.85f));
    // The point sits low on the middle axis, within the prism, which narrows towards the ridge.
    faceAwayFrom(from, {p.x, y0 + s.y * 0.3f, p.z});
}

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // transform must therefore be invertible. Winding is copied unchanged, so it should not mirror
    // either.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const auto& v : other.vertices) {
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1)),
                            glm::normalize(normals * v.normal), v.color});
    }
}

}  // namespace nc::app
