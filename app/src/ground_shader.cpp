/*
 * Links and binds the two GL programs that colour the ground's tops. They share one vertex shader,
 * which turns a world position into a place in the ground's picture and another in the wave
 * texture; land samples the picture alone, water also shades it by the waves. build must succeed
 * first, setGround then puts the city's picture in place of the plain sand, and useLand or
 * useWater comes right before the caller draws the mesh. All of this, the destructor too, needs
 * the GL context current.
 */
#include "ground_shader.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>

#include "gpu.hpp"

namespace nc::app {

namespace {

// A tile is one world unit wide, so x = 10 on a grid of 40 tiles samples the picture at 0.25. The
// waves scroll by 0.031 and 0.019 repeats a second, which makes 31 and 19 whole repeats in the
// 1000 seconds after which useWater wraps the time; other speeds must come out whole there too, or
// the water jumps.
const char* groundVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform float uInvSize;
uniform float uTime;
out vec2 vTile;
out vec2 vWave;
void main() {
    vTile = aPosition.xz * uInvSize;
    vWave = aPosition.xz * 0.17 + vec2(0.031, 0.019) * uTime;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* landFragment = R"(#version 330 core
in vec2 vTile;
in vec2 vWave;
uniform sampler2D uTiles;
out vec4 fragColor;
void main() { fragColor = texture(uTiles, vTile); }
)";

// The wave value, 0 to 1, scales the picture's colour between 0.88 and 1.14.
const char* waterFragment = R"(#version 330 core
in vec2 vTile;
in vec2 vWave;
uniform sampler2D uTiles;
uniform sampler2D uWaves;
out vec4 fragColor;
void main() {
    float w = texture(uWaves, vWave).r;
    fragColor = vec4(texture(uTiles, vTile).rgb * (0.88 + 0.26 * w), 1.0);
}
)";

// Soft crossing ripples that repeat seamlessly.
std::vector<std::uint8_t> wavePattern(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size));
    // Each sine takes whole multiples of x and y, so the pattern meets itself at the edges, as
    // GL_REPEAT needs. The three amplitudes add up to 0.5, which keeps v between 0 and 1.
    const double k = 2 * std::numbers::pi / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double v = 0.5 + 0.22 * std::sin(k * (2 * x + y)) +
                             0.18 * std::sin(k * (3 * y - x) + 1.3) +
                             0.1 * std::sin(k * (5 * x + 4 * y) + 0.4);
            pixels[static_cast<std::size_t>(y * size + x)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        }
    }
    return pixels;
}

}  // namespace

bool GroundShader::link(Program& program, const char* fragmentSource, std::string& error) {
    program.id = buildProgram(groundVertex, fragmentSource, error);
    if (!program.id) {
        return false;
    }
    // A uniform the program does not use, such as uWaves for land, gives -1, which the glUniform
    // calls ignore.
    program.viewProjection = glGetUniformLocation(program.id, "uViewProjection");
    program.invSize = glGetUniformLocation(program.id, "uInvSize");
    program.tiles = glGetUniformLocation(program.id, "uTiles");
    program.waves = glGetUniformLocation(program.id, "uWaves");
    program.time = glGetUniformLocation(program.id, "uTime");
    return true;
}

bool GroundShader::build(std::string& error) {
    if (!link(land_, landFragment, error) || !link(water_, waterFragment, error)) {
        return false;
    }
    tileTexture_ = newTexture(GL_NEAREST, GL_CLAMP_TO_EDGE);
    // One texel, clamped at its edges, colours the whole ground sand until setGround is called.
    const std::uint8_t sand[4] = {224, 202, 152, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, sand);
    constexpr int waveSize = 64;
    waveTexture_ = newTexture(GL_LINEAR, GL_REPEAT);
    const auto waves = wavePattern(waveSize);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, waveSize, waveSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 waves.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

GroundShader::~GroundShader() {
    for (const GLuint program : {land_.id, water_.id}) {
        if (program) {
            glDeleteProgram(program);
        }
    }
    for (const GLuint texture : {tileTexture_, waveTexture_}) {
        if (texture) {
            glDeleteTextures(1, &texture);
        }
    }
}

void GroundShader::setGround(int n, int texels, const std::vector<std::uint8_t>& rgba) {
    // Never 0, since use divides by it.
    size_ = std::max(n, 1);
    glBindTexture(GL_TEXTURE_2D, tileTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels, texels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GroundShader::use(const Program& program, const glm::mat4& viewProjection) const {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(program.invSize, 1.0f / static_cast<float>(size_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tileTexture_);
    glUniform1i(program.tiles, 0);
}

void GroundShader::useLand(const glm::mat4& viewProjection) const {
    use(land_, viewProjection);
    glUniform1f(land_.time, 0);
}

void GroundShader::useWater(const glm::mat4& viewProjection, bool rippling, double seconds) const {
    if (!rippling) {
        useLand(viewProjection);
        return;
    }
    use(water_, viewProjection);
    // Wrapped where the scroll comes round to a whole repeat, so that the float keeps its
    // precision however long the game runs.
    glUniform1f(water_.time, static_cast<float>(std::fmod(seconds, 1000.0)));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, waveTexture_);
    glUniform1i(water_.waves, 1);
    // Unit 0 is made active again, so that a later bind does not replace the waves on unit 1.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace nc::app
