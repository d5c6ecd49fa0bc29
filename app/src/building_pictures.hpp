#pragma once

#include <epoxy/gl.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

namespace nc::app {

class CityRenderer;

// Each type of the building menu seen from a fixed three-quarter view in the city's light, its
// model the one the city draws. Painted together into one texture on the first asking, which is
// the menu's first showing: the start-up frame never waits for them.
class BuildingPictures {
  public:
    explicit BuildingPictures(CityRenderer& renderer) : renderer_(renderer) {}
    ~BuildingPictures();
    BuildingPictures(const BuildingPictures&) = delete;
    BuildingPictures& operator=(const BuildingPictures&) = delete;

    struct Picture {
        ImTextureID texture;
        ImVec2 uv0;  // the top-left corner
        ImVec2 uv1;
    };
    // The picture of `type`; none when it could not be painted, and its button shows the name
    // alone. Needs the GL context, between ImGui's NewFrame and Render.
    std::optional<Picture> of(int type);

  private:
    bool paint(std::string& error);
    // Paints `type` into the cell whose lower-left texel is (x, y).
    void paintCell(int type, int x, int y);

    CityRenderer& renderer_;
    enum class State { unpainted, painted, failed };
    State state_ = State::unpainted;
    GLuint texture_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<int> cellOf_;  // by type; -1 for a type without a picture
};

}  // namespace nc::app
