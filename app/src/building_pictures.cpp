/*
 * Paints a picture of each building type on the building menu's buttons into one shared texture,
 * and tells callers which part of it to draw. The first call of of() triggers paint(), which gives
 * the types their cells, draws each model off screen through paintCell() and builds the smaller
 * mipmap levels on the CPU. Later calls only look up the cell and turn it into texture
 * coordinates. The outcome is kept in state_, so painting is tried once.
 */
#include "building_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <iostream>

#include "city/construction_script.hpp"
#include "city_renderer.hpp"

namespace nc::app {

namespace {

constexpr int cell = 128;  // texels a side; drawn smaller, the mipmaps smooth its edges
constexpr int columns = 8;
// The empty texels carry the buttons' colour, so that the mipmaps fade the edges into it rather
// than into black.
constexpr float background[3] = {222 / 255.0f, 204 / 255.0f, 170 / 255.0f};

// Deeper levels would blend neighbouring cells.
constexpr int deepestLevel = 3;

// Each texel of the half-sized level the mean of the four it covers.
std::vector<unsigned char> halved(const std::vector<unsigned char>& texels, int width, int height) {
    // Both sides must be even, or the last row or column would be lost. They are: cells of 128
    // stay whole through three halvings, down to 16.
    const int w = width / 2, h = height / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
    const auto at = [&](int x, int y, int c) {
        return texels[(static_cast<std::size_t>(y) * width + x) * 4 + c];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to the nearest value rather than down, so the levels don't
                // darken step by step: a sum of 3 gives 1, not 0.
                out[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return out;
}

// From the front-right and above, where the sun lights the side that shows.
glm::vec3 towardsEye() {
    const float yaw = glm::radians(35.0f), pitch = glm::radians(32.0f);
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

}  // namespace

BuildingPictures::~BuildingPictures() {
    // Deleting needs the GL context that made the texture to be current, so this object has to go
    // before that context does. A texture left by a failed paint() is freed here too.
    if (texture_) {
        glDeleteTextures(1, &texture_);
    }
}

std::optional<BuildingPictures::Picture> BuildingPictures::of(int type) {
    // Painting waits until a picture is first asked for. A failure is remembered as well, so the
    // message appears once and the menu goes on without pictures.
    if (state_ == State::unpainted) {
        std::string why;
        state_ = paint(why) ? State::painted : State::failed;
        if (state_ == State::failed) {
            std::cerr << "nilecrest: the building menu shows names alone: " << why << "\n";
        }
    }
    if (state_ != State::painted || type < 0 || type >= static_cast<int>(cellOf_.size()) ||
        cellOf_[static_cast<std::size_t>(type)] < 0) {
        return std::nullopt;
    }
    const int i = cellOf_[static_cast<std::size_t>(type)];
    // Cell 10, for example, is column 2 of row 1, so it starts at texel 256, 128; in a texture
    // 1024 wide it spans 0.25 to 0.375 across.
    const float x = static_cast<float>(i % columns * cell),
                y = static_cast<float>(i / columns * cell);
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // GL's rows run upwards; the picture's top is its cell's last row.
    return Picture{reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)),
                   {x / w, (y + cell) / h},
                   {(x + cell) / w, y / h}};
}

bool BuildingPictures::paint(std::string& error) {
    const auto& cs = *ConstructionScript::r;
    cellOf_.assign(cs.bldTypes.size(), -1);
    int cells = 0;
    for (const auto& category : cs.bldCatPanel.categories) {
        for (const auto& button : category.buttons) {
            const auto t = static_cast<std::size_t>(button.type);
            // A type on several buttons keeps its first cell. A negative type turns into a huge
            // number in the cast and fails the size check.
            if (t < cellOf_.size() && cellOf_[t] < 0) {
                cellOf_[t] = cells++;
            }
        }
    }
    width_ = columns * cell;
    // Rounds up to whole rows: 9 cells need 2, so 256 texels. With no cells at all one row
    // remains, as a texture of height 0 could not be drawn to.
    height_ = std::max(1, (cells + columns - 1) / columns) * cell;

    // Painting may happen in the middle of a frame, so the bindings and settings read here are put
    // back before returning.
    GLint lastFramebuffer = 0, lastTexture = 0, lastViewport[4];
    GLfloat lastClear[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &lastFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_VIEWPORT, lastViewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, lastClear);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A texture with a mipmap filter is complete only when its levels up to the maximum exist;
    // this limits them to the three that are filled in below.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, deepestLevel);
    GLuint depth = 0, framebuffer = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<unsigned char> texels(static_cast<std::size_t>(width_) * height_ * 4);
    if (complete) {
        // A scissor box left on by the caller would also cut off the clear and the pictures.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glClearColor(background[0], background[1], background[2], 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // As the city draws its solids: outward faces show clockwise.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        for (std::size_t t = 0; t < cellOf_.size(); ++t) {
            if (const int i = cellOf_[t]; i >= 0) {
                paintCell(static_cast<int>(t), i % columns * cell, i / columns * cell);
            }
        }
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // Has to be read while the framebuffer is still bound; the texels then feed the halving
        // below.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(lastFramebuffer));
    // The texture outlives the framebuffer it was attached to; only the helpers for painting go.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    if (complete) {
        // Software GL makes mipmaps slowly (70 ms for these); halving on the CPU takes one.
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        int w = width_, h = height_;
        for (int level = 1; level <= deepestLevel; ++level) {
            // Each level is made from the one before: 1024 texels across become 512, 256 and 128.
            texels = halved(texels, w, h);
            w /= 2;
            h /= 2;
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texels.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glViewport(lastViewport[0], lastViewport[1], lastViewport[2], lastViewport[3]);
    glClearColor(lastClear[0], lastClear[1], lastClear[2], lastClear[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
    if (!complete) {
        error = "no framebuffer for the pictures";
    }
    return complete;
}

void BuildingPictures::paintCell(int type, int x, int y) {
    const auto& b = renderer_.boundsOf(type, 0);
    if (b.max.x < b.min.x) {
        return;  // a model with nothing to show
    }
    // The bounds are flat, so their y is the model's z; the height runs from the ground to b.top.
    const glm::vec3 lo{b.min.x, 0, b.min.y}, hi{b.max.x, b.top, b.max.y};
    const glm::vec3 centre = (lo + hi) * 0.5f;
    // Half the box's diagonal: a sphere of this radius round the centre holds the whole box from
    // any direction.
    const float radius = glm::length(hi - lo) * 0.5f + 0.01f;
    const glm::vec3 eye = centre + towardsEye() * (radius * 3);
    const glm::mat4 view = CityRenderer::viewFrom(eye, centre - eye);
    // The box's corners framed square, with a margin.
    glm::vec2 from{1e9f}, to{-1e9f};
    // The three bits of corner choose low or high on each axis: 5 is binary 101, so high x, low y,
    // high z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                          corner & 4 ? hi.z : lo.z};
        const glm::vec4 e = view * glm::vec4(p, 1);
        from = glm::min(from, glm::vec2(e));
        to = glm::max(to, glm::vec2(e));
    }
    const glm::vec2 mid = (from + to) * 0.5f;
    // 0.54 instead of 0.5 leaves the margin: the longer side fills about 93 percent of the cell.
    // One half for both axes keeps the model's proportions.
    const float half = std::max(to.x - from.x, to.y - from.y) * 0.54f;
    // The eye is three radii from the centre, so the model lies between two and four radii away;
    // the planes add 0.1 at either end.
    const glm::mat4 projection = glm::ortho(mid.x - half, mid.x + half, mid.y - half, mid.y + half,
                                            radius * 2 - 0.1f, radius * 4 + 0.1f);
    glViewport(x, y, cell, cell);
    renderer_.drawModel(type, projection * view, eye);
}

}  // namespace nc::app
