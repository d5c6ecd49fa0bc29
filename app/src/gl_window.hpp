#pragma once

#include <SDL.h>

#include <string>

namespace nc::app {

// A resizable window with an OpenGL 3.3 core context made current; false with the reason.
bool openGlWindow(const std::string& title, int width, int height, bool hidden, SDL_Window*& window,
                  SDL_GLContext& gl, std::string& error);
// Closes the interface's backends (when `imgui`), the context and the window, and SDL.
void closeGlWindow(SDL_Window* window, SDL_GLContext gl, bool imgui);

}  // namespace nc::app
