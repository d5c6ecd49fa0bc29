#include "game.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include "building_taps.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "driver.hpp"
#include "frame_file.hpp"
#include "gl_window.hpp"
#include "gpu.hpp"
#include "layout_record.hpp"
#include "player_settings.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "sdl_audio.hpp"
#include "world/world_script.hpp"

namespace nc::app {

namespace {

constexpr float fontPixels = 26;
// The least a control may be across to be hit with a finger.
constexpr float finger = 40;
constexpr double longestFrame = 0.25;  // a stall never runs the city faster than this

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {}

Game::~Game() {
    scene_.reset();
    buildingPictures_.reset();
    renderer_.reset();
    worldMap_.reset();
    hud_.releasePictures();
    closeGlWindow(window_, gl_, imgui_);
}

bool Game::open(std::string& error, int& status) {
    status = 1;
    buildFonts();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    startScene();
    if (!openWindow(error) || !startInterface(error)) {
        return false;
    }
    takeChoices();
    if (!options_.layoutReport.empty()) {
        keepLayoutRecord();
    }
    if (!runScripts(options_.scripts, error, status)) {
        return false;
    }
    status = 0;
    return true;
}

void Game::buildFonts() {
    fonts_ = std::async(std::launch::async, [this] {
        // The glyphs take about half the rows that a power of two would round them up to.
        fontAtlas_->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
        Fonts fonts = loadFonts(*fontAtlas_, fontPixels);
        sprites_.reserve(*fontAtlas_);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        fontAtlas_->GetTexDataAsRGBA32(&pixels, &width, &height);  // what the backend uploads
        sprites_.locate(*fontAtlas_);
        fontAtlas_->ClearInputData();  // the 34 bakes' copies of the font files: 25 MB
        return fonts;
    });
}

// The game starts before its window, so that the window opens as the camera asks: held
// sideways on a device, and never dimming during play.
void Game::startScene() {
    std::string why;
    SceneOptions sceneOptions;
    sceneOptions.dataFolder = options_.dataFolder;
    sceneOptions.seed = options_.seed;
    sceneOptions.audio = MixerAudio::open(why);
    sceneOptions.logEcho = [](const std::string& line) { std::cerr << line << "\n"; };
    if (!why.empty()) {
        std::cerr << "nilecrest: " << why << "\n";
    }
    scene_ = std::make_unique<Scene>(std::move(sceneOptions));
    if (CameraScript::r->landscapeOnly) {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    }
    if (CameraScript::r->neverSleep) {
        SDL_DisableScreenSaver();
    }
}

bool Game::openWindow(std::string& error) {
    if (!openGlWindow("Nilecrest", options_.width, options_.height, options_.hidden, window_, gl_,
                      error)) {
        return false;
    }
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    return true;
}

bool Game::startInterface(std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(fontAtlas_.get());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsLight();
    hud_.init(fonts_.get());
    hud_.setUiScale(options_.uiScale);
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui_ = true;
    worldMap_ = std::make_unique<WorldMapPicture>();
    hud_.setWorldMap(worldMap_.get());
    renderer_ = std::make_unique<CityRenderer>();
    if (!renderer_->init(error)) {
        error = "the city cannot be drawn: " + error;
        return false;
    }
    buildingPictures_ = std::make_unique<BuildingPictures>(*renderer_);
    hud_.setBuildingPictures(buildingPictures_.get());
    UIScript::r->captureScreen = [this] { return capture(); };
    UIScript::r->mainUiHitTest = [](Vec2) { return ImGui::GetIO().WantCaptureMouse; };
    CameraScript::r->screenWidth = width_;
    CameraScript::r->screenHeight = height_;
    return true;
}

void Game::takeChoices() {
    // The panels' size the player chose last time, unless the command line names one.
    if (options_.uiScale == 0) {
        hud_.setUiScale(keptUiScale());
    }
    restoreDisplayChoices(options_.quality);
    auto& global = *GlobalScript::r;
    // Vertical sync is a wish: some displays (a virtual one) refuse it, which is no fault.
    SDL_GL_SetSwapInterval(options_.frames == 0 && global.display.vSyncCount > 0 ? 1 : 0);
}

bool Game::runScripts(const std::vector<std::filesystem::path>& scripts, std::string& error,
                      int& status) {
    status = 0;
    if (scripts.empty()) {
        return true;
    }
    // The scripts run as one, in order: a view can build on a shared set-up.
    std::stringstream in;
    for (const auto& script : scripts) {
        std::ifstream file(script);
        if (!file) {
            error = "the script " + script.string() + " cannot be read";
            status = 2;
            return false;
        }
        in << file.rdbuf() << "\n";
    }
    headless::DriverOptions driverOptions;
    driverOptions.dataFolder = scene_->dataFolder();
    driverOptions.scene = scene_.get();
    headless::Driver driver(driverOptions, std::cout, std::cerr);
    status = driver.run(in);
    if (status != headless::Driver::finished) {
        error = "the script stopped";
        return false;
    }
    return true;
}

bool Game::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && ConstructionScript::r->constructing) {
                    ConstructionScript::r->cancelBld();
                }
                // The panels' size: larger with +, smaller with -.
                if (e.key.keysym.sym == SDLK_EQUALS || e.key.keysym.sym == SDLK_PLUS ||
                    e.key.keysym.sym == SDLK_KP_PLUS) {
                    hud_.changeUiScale(std::min(4.0f, hud_.uiScale() * 1.1f));
                } else if (e.key.keysym.sym == SDLK_MINUS || e.key.keysym.sym == SDLK_KP_MINUS) {
                    hud_.changeUiScale(std::max(0.5f, hud_.uiScale() / 1.1f));
                } else if (e.key.keysym.sym == SDLK_F3) {
                    diagnosticsShown_ = !diagnosticsShown_;
                }
                ImGui_ImplSDL2_ProcessEvent(&e);
                break;
            case SDL_KEYUP:
            case SDL_TEXTINPUT:
                ImGui_ImplSDL2_ProcessEvent(&e);
                break;
            default:
                // Pointer events go through the input layer alone.
                input_.handle(e);
                break;
        }
    }
    return true;
}

void Game::frame(double seconds) {
    if (!pollEvents()) {
        quit_ = true;
        return;
    }
    input_.setWindowSize(width_, height_);
    auto& camera = *CameraScript::r;
    camera.screenWidth = width_;
    camera.screenHeight = height_;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    input_.feedInterface();
    ImGui::NewFrame();
    // The sprites are painted with the font texture and a begun frame: both there from now on.
    if (sprites_.needsBaking()) {
        std::string why;
        if (!sprites_.bake(why)) {
            std::cerr << "nilecrest: the pop-ups are drawn shape by shape: " << why << "\n";
        }
    }
    // While the world map covers the city, the city takes no touch.
    const auto& world = WorldScript::r->world;
    const auto tap =
        input_.feedCity(ImGui::GetIO().WantCaptureMouse || world.backdropShown || world.mapShown);

    clock_ += seconds;
    scene_->advance(seconds);
    if (tap && !ConstructionScript::r->constructing) {
        const Vec2 at{static_cast<float>(tap->x), static_cast<float>(height_ - tap->y)};
        const ImVec2 windowPoint{static_cast<float>(tap->x), static_cast<float>(tap->y)};
        if (const auto bubble = hud_.collectBubbleAt(windowPoint)) {
            collectAt(*bubble);
        } else if (const auto id = buildingUnder(at)) {
            highlighted_ = *id;
            tapBuilding(*id);
        } else if (const auto deposit = depositUnder(at)) {
            highlighted_.clear();
            tapDeposit(*deposit);
        } else {
            highlighted_.clear();
        }
    }
    rises_.update(scene_->scheduler().now());
    UIScript::r->moveBldPops();

    worldMap_->follow(world.mapPicture, world.backdropShown || world.mapShown);
    hud_.draw(width_, height_, clock_);
    if (diagnosticsShown_) {
        drawDiagnostics();
    }
    ImGui::Render();
    // Once the texture is on the GPU with the sprites painted in, its copy here (20 MB) can go.
    if (fontAtlas_->TexPixelsAlpha8 || fontAtlas_->TexPixelsRGBA32) {
        fontAtlas_->ClearTexData();
    }
    renderer_->draw(width_, height_, highlighted_, clock_, rises_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Read from the frame just drawn, before it is shown.
    if (hud_.takeScreenshotNow()) {
        UIScript::r->takeScreenshot3();
    }
}

void Game::drawDiagnostics() {
    const std::string line = "fps " + frameRate_.text() + "   quality " +
                             std::to_string(GlobalScript::r->display.qualityLevel);
    ImGui::GetForegroundDrawList()->AddText({8, static_cast<float>(height_) - 110},
                                            IM_COL32(40, 30, 20, 255), line.c_str());
}

int Game::run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int n = 1; !quit_; ++n) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real = (now - last) / frequency;
        last = now;
        if (n > 1) {
            GlobalScript::r->fpsCalc(static_cast<float>(real));
            frameRate_.frame(real);
        }
        // Counted runs play at an even 30 frames a second so that what they show is repeatable.
        const double dt = options_.frames > 0 ? 1.0 / 30 : std::min(longestFrame, real);
        frame(dt);
        if (!options_.frameFile.empty()) {
            writeFrameNumber(options_.frameFile, n);
        }
        // Never faster than the display's target: a phone keeps its battery, and counted runs
        // meet input from outside (a test's pointer) at the frames it means.
        const int target = GlobalScript::r->display.targetFrameRate;
        const double wanted = options_.frames > 0 ? dt : (target > 0 ? 1.0 / target : 0);
        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < wanted) {
            SDL_Delay(static_cast<Uint32>((wanted - spent) * 1000));
        }
        if (quit_) {
            break;
        }
        if (options_.frames > 0 && n >= options_.frames) {
            if (!options_.screenshot.empty()) {
                std::vector<std::uint8_t> png;
                std::string error;
                if (!platform::encodePng(capture(), png, error)) {
                    std::cerr << "nilecrest: the screenshot cannot be encoded: " << error << "\n";
                    return 1;
                }
                std::ofstream out(options_.screenshot, std::ios::binary);
                out.write(reinterpret_cast<const char*>(png.data()),
                          static_cast<std::streamsize>(png.size()));
                if (!out) {
                    std::cerr << "nilecrest: " << options_.screenshot.string()
                              << " cannot be written\n";
                    return 1;
                }
            }
            present();
            std::string error;
            int status = 0;
            if (!runScripts(options_.checks, error, status)) {
                std::cerr << "nilecrest: " << error << "\n";
            }
            if (!options_.layoutReport.empty() && !writeLayoutReport()) {
                status = 1;
            }
            return status;
        }
        present();
    }
    return 0;
}

bool Game::writeLayoutReport() const {
    const auto problems = layoutProblems(*layoutRecord(), readableTextPixels, finger);
    std::ofstream out(options_.layoutReport);
    for (const auto& p : problems) {
        out << p << "\n";
    }
    if (!out) {
        std::cerr << "nilecrest: " << options_.layoutReport.string() << " cannot be written\n";
        return false;
    }
    return problems.empty();
}

void Game::present() {
    SDL_GL_SwapWindow(window_);
}

platform::Image Game::capture() const {
    return readBackBuffer(width_, height_);
}

}  // namespace nc::app
