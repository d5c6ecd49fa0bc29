// The sprites against the shapes they are baked from, in a real GL context (a hidden window;
// skipped where none can be opened).
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "hud.hpp"
#include "rich_text_view.hpp"
#include "sprite_atlas.hpp"

namespace nc::app {
namespace {

// Renders each sprite and the shapes it stands for into an offscreen square and compares the
// pixels. The fixture sets up SDL, a GL context, ImGui and the baked atlas, and leaves its own
// framebuffer bound; `picture` draws a callback into that and reads it back, and `compare` turns
// three such pictures into figures for the test to judge. This side serves the window, the
// display, the clip rectangle and the texture alike, so one ImGui unit is one pixel.
constexpr int side = 160;

class SpriteAtlasTest : public ::testing::Test {
  protected:
    // A skip or failed assertion returns from here at once, yet GoogleTest still calls TearDown,
    // which therefore has to cope with a half-finished setup.
    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no display: " << SDL_GetError();
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window =
            SDL_CreateWindow("sprites", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        gl = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!gl) {
            GTEST_SKIP() << "no OpenGL 3.3 context: " << SDL_GetError();
        }
        ImGui::CreateContext();
        // Keeps ImGui from writing its settings file into the working directory.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().DisplaySize = {side, side};
        loadFonts(*ImGui::GetIO().Fonts, 26);
        // The order matters: the atlas gets at the font atlas before NewFrame builds and uploads
        // the font texture, and `bake` runs only once that texture and the backend's GL objects
        // exist.
        atlas.reserve(*ImGui::GetIO().Fonts);
        ImGui_ImplOpenGL3_Init("#version 330 core");
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        std::string error;
        ASSERT_TRUE(atlas.bake(error)) << error;
        // Drawing goes to a texture because the pixels of a hidden window's own framebuffer need
        // not be kept. The framebuffer stays bound from here on, and `picture` relies on that.
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    }
    void TearDown() override {
        // With a context, SetUp has reached NewFrame, so the open frame is ended before ImGui
        // goes. If baking failed, both GL names are still 0, which the delete calls ignore.
        if (gl) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &target);
            ImGui::EndFrame();
            ImGui_ImplOpenGL3_Shutdown();
            ImGui::DestroyContext();
            SDL_GL_DeleteContext(gl);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    // What `draw` paints over an opaque ground, rows from the bottom.
    std::vector<unsigned char> picture(const std::function<void(ImDrawList*)>& draw) {
        // A list of its own, apart from the frame's, so that each picture holds only what its
        // callback drew.
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRect({0, 0}, {side, side});
        draw(&list);
        glClearColor(0.35f, 0.5f, 0.25f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ImDrawList* lists[] = {&list};
        ImDrawData data;
        data.Valid = true;
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        data.TotalVtxCount = list.VtxBuffer.Size;
        data.TotalIdxCount = list.IdxBuffer.Size;
        data.DisplaySize = {side, side};
        data.FramebufferScale = {1, 1};
        ImGui_ImplOpenGL3_RenderDrawData(&data);
        std::vector<unsigned char> pixels(side * side * 4);
        glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    struct Difference {
        int largest = 0;
        double mean = 0;
        int changed = 0;  // pixels the drawing changed at all
    };
    // `changed` counts pixels where the shape, not the sprite, departs from the bare ground.
    // Differences are summed over the whole picture, so stray sprite pixels outside the shape
    // raise the mean too.
    Difference compare(const std::function<void(ImDrawList*)>& sprite,
                       const std::function<void(ImDrawList*)>& shape) {
        const auto ground = picture([](ImDrawList*) {});
        const auto a = picture(sprite);
        const auto b = picture(shape);
        Difference d;
        long sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int diff = std::abs(a[i] - b[i]);
            d.largest = std::max(d.largest, diff);
            sum += diff;
        }
        for (std::size_t i = 0; i < b.size(); i += 4) {
            d.changed +=
                b[i] != ground[i] || b[i + 1] != ground[i + 1] || b[i + 2] != ground[i + 2];
        }
        // Per colour channel of a changed pixel: a sum of 3000 over 200 changed pixels gives 3000
        // / 600 = 5. No changed pixels would mean dividing by zero.
        d.mean = d.changed > 0 ? static_cast<double>(sum) / (d.changed * 3) : 0;
        return d;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    SpriteAtlas atlas;
    GLuint target = 0;
    GLuint framebuffer = 0;
};

TEST_F(SpriteAtlasTest, EachSpriteLooksAsTheShapesItIsBakedFrom) {
    // Both functions draw the same figure in the same place, scaled by `k`, where 1 is the usual
    // size.
    struct Case {
        std::string name;
        std::function<void(ImDrawList*, float)> sprite;
        std::function<void(ImDrawList*, float)> shape;
    };
    std::vector<Case> cases;
    const ImVec2 at{20, 24};
    for (int type : {1, 2}) {
        const Sprite sprite = type == 1 ? Sprite::threatMarker : Sprite::requestMarker;
        // `sprite` and `type` are captured by value, since the functions run after this loop's
        // variables are gone.
        cases.push_back({"marker " + std::to_string(type),
                         [&, sprite](ImDrawList* d, float k) { atlas.draw(d, sprite, at, 13 * k); },
                         [&, type](ImDrawList* d, float k) {
                             // The painter takes the centre, the atlas the corner: at scale 1 the
                             // centre is (33, 37) for a corner at (20, 24).
                             paintMarker(d, {at.x + 13 * k, at.y + 13 * k}, 13 * k, type);
                         }});
    }
    cases.push_back({"collect bubble",
                     [&](ImDrawList* d, float k) {
                         // At the largest scale, 1.9, the bubble's 70 units become 133 and end at
                         // x = 153, still inside the 160 pixels.
                         atlas.drawStretched(d, Sprite::collectBubble, at, 70 * k, k, 16);
                         atlas.draw(d, Sprite::collectPointer, {at.x + 30 * k, at.y + 32 * k}, k);
                     },
                     [&](ImDrawList* d, float k) {
                         paintCollectBubble(d, at, 70 * k, k);
                         paintCollectPointer(d, {at.x + 36 * k, at.y + 32 * k}, k);
                     }});
    for (int icon = -1; icon < 14; ++icon) {
        cases.push_back(
            {"icon " + std::to_string(icon),
             [&, icon](ImDrawList* d, float k) {
                 atlas.draw(d, resourceIconSprite(icon), at, 24 * k);
             },
             [&, icon](ImDrawList* d, float k) { paintResourceIcon(d, icon, at, 24 * k); }});
    }
    for (const Case& c : cases) {
        // At the usual size a sprite is its shapes texel for pixel, but for rounding.
        const auto same =
            compare([&](ImDrawList* d) { c.sprite(d, 1); }, [&](ImDrawList* d) { c.shape(d, 1); });
        // Two empty pictures would match perfectly, so the shape must first have painted
        // something.
        EXPECT_GT(same.changed, 100) << c.name;
        EXPECT_LE(same.largest, 8) << c.name;
        // Between its sizes it is filtered from the next larger one: edges a little softer or
        // sharper, nothing moved (a flipped or misplaced sprite is off by several times this).
        for (float k : {0.8f, 1.3f, 1.9f}) {
            const auto between = compare([&](ImDrawList* d) { c.sprite(d, k); },
                                         [&](ImDrawList* d) { c.shape(d, k); });
            // The mean is judged here, not the largest difference, because a softened edge can put
            // single pixels far off while the figure as a whole still agrees.
            EXPECT_LT(between.mean, 15) << c.name << " at " << k;
        }
    }
}

}  // namespace
}  // namespace nc::app
