/*
 * Opens and closes the window and its GL context as a pair: the handles are written as soon as
 * each exists, so a failed opening leaves them for closeGlWindow to clean up.
 */
#include "gl_window.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace nc::app {

bool openGlWindow(const std::string& title, int width, int height, bool hidden, SDL_Window*& window,
                  SDL_GLContext& gl, std::string& error) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
    if (!window) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return false;
    }
    gl = SDL_GL_CreateContext(window);
    if (!gl) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window, gl);
    return true;
}

// Takes things down in reverse: the ImGui backend deletes GL objects and needs the context alive,
// and the context goes before its window. Null handles are skipped.
void closeGlWindow(SDL_Window* window, SDL_GLContext gl, bool imgui) {
    if (imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (gl) {
        SDL_GL_DeleteContext(gl);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

}  // namespace nc::app
