/*
 * Draws a pulsing outline on the ground around the building that ConstructionScript's bldInd
 * frames. The four ground corners are projected to window pixels by hand and joined on ImGui's
 * background list, so the line stays behind the panels.
 */
#include <glm/glm.hpp>

#include <array>
#include <cmath>

#include "city/construction_script.hpp"
#include "city_renderer.hpp"
#include "hud.hpp"

namespace nc::app {

void Hud::selectionFrame(double seconds) {
    const auto& cs = *ConstructionScript::r;
    const auto& frame = cs.bldInd;
    if (!frame.shown) {
        return;
    }
    // The frame lies on the ground around the building's footprint, from its corner.
    const glm::mat4 vp = CityRenderer::viewProjection(width_, height_);
    const float x0 = frame.position.x;
    const float z0 = frame.position.z;
    // The sides count hundredths of a world unit: 300 gives an edge 3 units long.
    const float x1 = x0 + frame.sides[0] / 100.0f;
    const float z1 = z0 + frame.sides[1] / 100.0f;
    const std::array<glm::vec3, 4> corners{
        glm::vec3{x0, frame.position.y, z0}, glm::vec3{x1, frame.position.y, z0},
        glm::vec3{x1, frame.position.y, z1}, glm::vec3{x0, frame.position.y, z1}};
    std::array<ImVec2, 4> points{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec4 clip = vp * glm::vec4(corners[i], 1);
        if (clip.w <= 0) {
            return;  // behind the camera
        }
        // Clip space runs from -1 to 1 with y upwards, pixels from 0 with y downwards. At a width
        // of 1000, x = 0.5 lands on pixel 750.
        points[i] = {(clip.x / clip.w + 1) * 0.5f * static_cast<float>(width_),
                     (1 - clip.y / clip.w) * 0.5f * static_cast<float>(height_)};
    }
    // It breathes, so the eye finds it.
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(seconds * 4.0));
    // Alpha swings between 150 and 255, so the line never vanishes.
    const auto alpha = static_cast<int>(150 + 105 * pulse);
    ImGui::GetBackgroundDrawList()->AddPolyline(points.data(), 4, IM_COL32(255, 214, 60, alpha),
                                                ImDrawFlags_Closed, s(3.0f + pulse));
}

}  // namespace nc::app
