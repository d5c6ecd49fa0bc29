#pragma once

#include <SDL.h>
#include <imgui.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "city/registration_script.hpp"
#include "game_options.hpp"
#include "map_editor_files.hpp"
#include "platform/services.hpp"

namespace nc::app {

// `nilecrest --map-editor CITY`: the window of the map painter over one city's map.
class MapEditor {
  public:
    explicit MapEditor(GameOptions options);
    ~MapEditor();
    MapEditor(const MapEditor&) = delete;
    MapEditor& operator=(const MapEditor&) = delete;

    bool open(std::string& error);
    int run();

    // A colour of the map on its key.
    struct PaintKey {
        SDL_Keycode key;
        const char* keyName;
        const char* paint;  // the painter's name of the colour
        const char* says;   // what it is on the map
        Color32 colour;
    };
    static std::span<const PaintKey> paintKeys();

  private:
    bool pollEvents();
    void keysHeld();
    void frame();
    void drawMap();
    void drawPanel();
    void save();
    int writeScreenshot() const;
    // Window pixels per tile at the view's size.
    float pixelsPerTile() const;
    // The view looks down on the middle of the window beside the panel.
    ImVec2 viewCentre() const;
    ImVec2 toScreen(float x, float z) const;
    ImVec2 toMap(float screenX, float screenY) const;

    GameOptions options_;
    std::unique_ptr<platform::Services> services_;
    RegistrationScript painter_;
    PaintedMap map_;
    std::vector<std::string> problems_;  // of the last save, shown until the next
    std::unique_ptr<ImFontAtlas> fontAtlas_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    bool imgui_ = false;
    bool painting_ = false;  // the left button is held
    bool quit_ = false;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace nc::app
