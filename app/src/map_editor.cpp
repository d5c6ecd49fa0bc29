/*
 * Runs the map painter's window: open loads a city's map and sets up SDL, OpenGL and ImGui, then
 * run repeats frame until the window is closed or the asked number of frames is done. Each frame
 * first turns events into paint strokes, paint choices and saves on painter_, then applies held
 * keys and draws map and panel. toMap and toScreen convert between window and tiles through the
 * painter's camera, so clicks and drawing agree. open must have succeeded before run is called.
 */
#include "map_editor.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <span>

#include "city/grid.hpp"
#include "frame_file.hpp"
#include "gl_window.hpp"
#include "gpu.hpp"
#include "platform/atomic_file.hpp"
#include "rich_text_view.hpp"

namespace nc::app {

namespace {

// F2, F3, F6 and F7 as painters know them; the three kinds of land on the keys between.
constexpr std::array<MapEditor::PaintKey, 7> paintKeyTable{{
    {SDLK_F1, "F1", "wet0", "dry land", wet0Col},
    {SDLK_F4, "F4", "wet1", "moist land", wet1Col},
    {SDLK_F5, "F5", "wet2", "wet land", wet2Col},
    {SDLK_F2, "F2", "water", "water", waterCol},
    {SDLK_F3, "F3", "block", "blocked", blockCol},
    {SDLK_F6, "F6", "marble", "stone deposit", stoneCol},
    {SDLK_F7, "F7", "copper", "copper deposit", copperCol},
}};

constexpr float fontPixels = 22;
constexpr float panelWidth = 336;  // the panel and its margins

}  // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep it.
std::span<const MapEditor::PaintKey> MapEditor::paintKeys() {
    return paintKeyTable;
}

MapEditor::MapEditor(GameOptions options)
    : options_(std::move(options)), fontAtlas_(std::make_unique<ImFontAtlas>()) {}

// The body runs before the members are destroyed, so the window is closed while fontAtlas_ still
// exists. The global services pointer is cleared only if it still points at this editor's own, so
// another owner's is left alone.
MapEditor::~MapEditor() {
    closeGlWindow(window_, gl_, imgui_);
    if (platform::Services::r == services_.get()) {
        platform::Services::r = nullptr;
    }
}

// The map is read before any window is opened, so a map that cannot be painted is reported without
// one flashing up. On false, error holds the reason and the destructor tidies up whatever was
// already made.
bool MapEditor::open(std::string& error) {
    platform::ServicesOptions so;
    so.dataFolder = options_.dataFolder;
    so.logEcho = [](const std::string& line) { std::cout << line << "\n"; };
    services_ = std::make_unique<platform::Services>(so);
    platform::Services::r = services_.get();
    std::vector<std::string> errors;
    if (!openPaintedMap(services_->assets().root(), options_.mapEditor, map_, painter_, errors)) {
        error = "the map of \"" + options_.mapEditor + "\" cannot be painted:";
        for (const auto& e : errors) {
            error += "\n  " + e;
        }
        return false;
    }
    // Painting, moving and widening all wait for registrationOn; the space key makes this same
    // call later.
    painter_.startEndReg();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return false;
    }
    if (!openGlWindow("Nilecrest map painter: " + map_.source.city, options_.width, options_.height,
                      false, window_, gl_, error)) {
        return false;
    }
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    IMGUI_CHECKVERSION();
    loadFonts(*fontAtlas_, fontPixels);
    // A context given an atlas does not own it, so fontAtlas_ has to outlive the context.
    ImGui::CreateContext(fontAtlas_.get());
    // Without a file name ImGui neither reads nor writes its imgui.ini.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsLight();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set only once both backends are up; the destructor passes it to closeGlWindow.
    imgui_ = true;
    return true;
}

// With options_.frames at 0 it runs until quit. With 3 it draws three frames and returns during
// the third, with the exit code of the screenshot if one was asked for.
int MapEditor::run() {
    for (int n = 1; !quit_; ++n) {
        frame();
        if (!options_.frameFile.empty()) {
            writeFrameNumber(options_.frameFile, n);
        }
        // Comes before the swap on purpose: the screenshot reads the back buffer, whose content is
        // undefined once swapped.
        if (options_.frames > 0 && n >= options_.frames) {
            return options_.screenshot.empty() ? 0 : writeScreenshot();
        }
        SDL_GL_SwapWindow(window_);
        SDL_Delay(options_.frames > 0 ? 33 : 16);
    }
    return 0;
}

// Returns false as soon as a quit event is met, leaving later events unread. ImGui is shown each
// event first, whatever the editor then does with it.
bool MapEditor::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const auto keys = paintKeys();
                const auto paint = std::find_if(keys.begin(), keys.end(),
                                                [key](const PaintKey& p) { return p.key == key; });
                if (paint != keys.end()) {
                    painter_.setTileType(paint->paint);
                } else if (key == SDLK_s && (e.key.keysym.mod & KMOD_CTRL) != 0) {
                    save();
                } else if (key == SDLK_SPACE) {
                    painter_.startEndReg();
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                // A stroke may begin only right of the panel, at x 336 or more, and where ImGui
                // does not want the mouse. The drag below relies on painting_, which is set
                // nowhere else.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.x >= panelWidth &&
                    !ImGui::GetIO().WantCaptureMouse && painter_.registrationOn) {
                    painting_ = true;
                    const ImVec2 at =
                        toMap(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    painter_.paint(at.x, at.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    painting_ = false;
                }
                break;
            case SDL_MOUSEMOTION:
                if (painting_) {
                    const ImVec2 at =
                        toMap(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    // Rounds down instead of toward zero: -0.3 gives tile -1, which is off the
                    // map, where a plain cast would give tile 0.
                    const int x = static_cast<int>(std::floor(at.x));
                    const int z = static_cast<int>(std::floor(at.y));
                    // Dragging off the map, or over tiles of the paint already, says nothing:
                    // only a click that misses does.
                    if (painter_.img.contains(x, z) &&
                        painter_.img.pixel(x, z).r != painter_.currentCol.r) {
                        // The test above compares the red channel alone, so the paints have to
                        // differ in red for a drag to paint one over another.
                        painter_.paint(at.x, at.y);
                    }
                }
                break;
            default:
                break;
        }
    }
    return true;
}

// Reads the keys' present state, not their events, so holding one acts in every frame. Opposite
// keys cancel out: A and D together give 0. While a text field has the keyboard, nothing moves.
void MapEditor::keysHeld() {
    if (!painter_.registrationOn || ImGui::GetIO().WantTextInput) {
        return;
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // One tile a frame, as the painter's keys always moved.
    painter_.moveCam((keys[SDL_SCANCODE_D] ? 1.0f : 0.0f) - (keys[SDL_SCANCODE_A] ? 1.0f : 0.0f),
                     (keys[SDL_SCANCODE_S] ? 1.0f : 0.0f) - (keys[SDL_SCANCODE_W] ? 1.0f : 0.0f));
    if (keys[SDL_SCANCODE_TAB]) {
        painter_.widen(1);
    }
    if (keys[SDL_SCANCODE_LSHIFT]) {
        painter_.widen(-1);
    }
}

// orthoSize is half the view's height in tiles: 720 pixels at an orthoSize of 10 show 20 tiles, 36
// pixels each.
float MapEditor::pixelsPerTile() const {
    return static_cast<float>(height_) / (2 * painter_.orthoSize);
}

// In a window of 1280 by 720 this is (808, 360), since the 336 pixels of the panel are left out of
// the width.
ImVec2 MapEditor::viewCentre() const {
    return {(panelWidth + static_cast<float>(width_)) / 2, static_cast<float>(height_) / 2};
}

// With the camera at x 50 and 36 pixels per tile, tile 52 in that window lies at 808 + 72 = 880. z
// grows downward on the screen, so neither axis is flipped.
ImVec2 MapEditor::toScreen(float x, float z) const {
    const float ppt = pixelsPerTile();
    const ImVec2 c = viewCentre();
    return {c.x + (x - painter_.camX) * ppt, c.y + (z - painter_.camZ) * ppt};
}

// The exact inverse of toScreen: pixel 880 gives 52 again. The two must be changed together, or
// paint would land beside the pointer.
ImVec2 MapEditor::toMap(float screenX, float screenY) const {
    const float ppt = pixelsPerTile();
    const ImVec2 c = viewCentre();
    return {painter_.camX + (screenX - c.x) / ppt, painter_.camZ + (screenY - c.y) / ppt};
}

void MapEditor::frame() {
    if (!pollEvents()) {
        quit_ = true;
        return;
    }
    // Both backends prepare their part before ImGui::NewFrame, and everything drawn with ImGui has
    // to come between that and Render.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    keysHeld();
    drawMap();
    drawPanel();
    ImGui::Render();
    glViewport(0, 0, width_, height_);
    glClearColor(0.14f, 0.11f, 0.08f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void MapEditor::save() {
    // Emptied first, so the problems of an earlier save do not linger after one that succeeds.
    problems_.clear();
    if (savePaintedMap(map_, painter_, problems_)) {
        services_->log().write("Saved the map of " + map_.source.city +
                               ": its source, picture and scene");
    } else {
        services_->log().write("The map was not saved: " + std::to_string(problems_.size()) +
                               " problem(s)");
    }
}

// Encodes first and writes only if that worked. Either failure goes to the error stream and
// returns 1, which run passes on as its result.
int MapEditor::writeScreenshot() const {
    std::vector<std::uint8_t> png;
    std::string error;
    if (!platform::encodePng(readBackBuffer(width_, height_), png, error) ||
        !platform::writeFileAtomically(
            options_.screenshot,
            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error)) {
        std::cerr << "nilecrest: the screenshot cannot be written: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace nc::app
