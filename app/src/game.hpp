#pragma once

#include <SDL.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "building_pictures.hpp"
#include "city_renderer.hpp"
#include "frame_rate.hpp"
#include "game_options.hpp"
#include "hud.hpp"
#include "input_layer.hpp"
#include "platform/image.hpp"
#include "rise_animations.hpp"
#include "scene/scene.hpp"
#include "sprite_atlas.hpp"
#include "world_map_picture.hpp"

namespace nc::app {

// The game in a window: owns the window, the GL context, ImGui, the scene and the views.
class Game {
  public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens everything and runs the start script; false with the reason (and the exit status)
    // when the game cannot go on.
    bool open(std::string& error, int& status);
    // Runs frames until the window closes or the frame count is reached; the exit status.
    int run();
    // One frame of `seconds` real time.
    void frame(double seconds);
    // Shows the frame just drawn.
    void present();
    // The report of --layout-report; false when it has problems or cannot be written.
    bool writeLayoutReport() const;
    // The picture of the back buffer (the frame just drawn, before it is shown).
    platform::Image capture() const;

  private:
    // The steps of opening, in their order.
    void buildFonts();
    void startScene();
    bool openWindow(std::string& error);
    bool startInterface(std::string& error);
    void takeChoices();
    // Driver commands in the running game, the files one after the other: the start scripts
    // before the first frame, the checks after the last.
    bool runScripts(const std::vector<std::filesystem::path>& scripts, std::string& error,
                    int& status);

    bool pollEvents();
    void drawDiagnostics();  // the measured frame rate and the quality, shown with F3

    GameOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    bool imgui_ = false;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<CityRenderer> renderer_;  // GL objects: gone before the context
    std::unique_ptr<WorldMapPicture> worldMap_;
    std::unique_ptr<BuildingPictures> buildingPictures_;  // so is its texture
    Hud hud_;
    SpriteAtlas sprites_;
    // Built on a worker while the scene loads and the window opens, since building it needs
    // neither; owned here because ImGui only borrows an atlas it did not make.
    std::unique_ptr<ImFontAtlas> fontAtlas_ = std::make_unique<ImFontAtlas>();
    std::future<Fonts> fonts_;
    InputLayer input_;
    RiseAnimations rises_;
    int width_ = 0;
    int height_ = 0;
    double clock_ = 0;  // real seconds of play
    std::string highlighted_;
    bool quit_ = false;
    bool diagnosticsShown_ = false;
    FrameRate frameRate_;
};

}  // namespace nc::app
