/*
 * Wraps the GL objects of the 3D view: it builds shader programs, keeps meshes in GPU buffers and
 * reads finished frames back. GpuMesh turns a plain list of triangle corners into distinct
 * vertices and indices, and its draw uses whatever program is current, so WorldShader::use or
 * another program's selection comes first. The calls need a current GL context, and so do the
 * destructors of objects that hold something. The sun's direction is shared by the shader and by
 * upwardLight, which repeats the shader's light formula on the CPU.
 */
#include "gpu.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nc::app {

namespace {

// On failure the shader is deleted and 0 returned, with at most 1023 characters of the compiler's
// log in `error`.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The texture stays bound on return, so the caller can fill it at once. A separate `minFilter`
// exists because mipmap filters are valid only for shrinking; GL's default for shrinking expects
// mipmaps, so one without them needs the filter set here.
GLuint newTexture(GLint filter, GLint wrap, GLint minFilter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter ? minFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint buildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment shader is compiled only when the vertex shader succeeded, so `error` keeps the
    // log of the first failure.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) {
            glDeleteShader(vs);
        }
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go with the program, so from here on
    // deleting the program frees everything.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Must change together with the light line in `vertexSource`. The sun vector has length 0.966, so
// its unit y is 0.828 and the sum is 0.55 + 0.414 + 0.08, about 1.04.
float upwardLight() {
    // The world shader's light for the normal (0, 1, 0).
    return 0.55f + 0.5f * std::max(glm::normalize(sunDirection).y, 0.0f) + 0.08f;
}

GpuMesh::~GpuMesh() {
    release();
}

// The source is left with zero names and count, so its destructor frees nothing and the buffers
// keep a single owner.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vbo_(std::exchange(other.vbo_, 0)),
      ebo_(std::exchange(other.ebo_, 0)),
      count_(std::exchange(other.count_, 0)) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    // Without this test, moving a mesh onto itself would delete the very buffers it is about to
    // take.
    if (this != &other) {
        release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ebo_ = std::exchange(other.ebo_, 0);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

// The two buffers are made together, so testing one covers both. Zeroing the names makes a second
// call harmless and lets a later upload start afresh.
void GpuMesh::release() {
    if (vbo_) {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ebo_);
    }
    if (vao_) {
        glDeleteVertexArrays(1, &vao_);
    }
    vao_ = vbo_ = ebo_ = 0;
    count_ = 0;
}

// Takes the vertices as triangles, three in a row each, and replaces whatever was uploaded before.
// `everyFrame` only changes the usage hint to the driver. An empty mesh gives a count of 0, which
// draw skips.
void GpuMesh::upload(const Mesh& mesh, bool everyFrame) {
    // The vertex array remembers the attribute layout, the vertex buffer behind it and the element
    // buffer, so this is set up once and later uploads only refill the buffers.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }
    std::vector<Vertex> distinct;
    std::vector<GLuint> indices;
    indices.reserve(mesh.vertices.size());
    // The keys are views into `mesh.vertices`, which stays put during the loop; views into
    // `distinct` would dangle when it grows.
    std::unordered_map<std::string_view, GLuint> seen;
    seen.reserve(mesh.vertices.size());
    for (const auto& vertex : mesh.vertices) {
        // Vertices are plain floats, so equal bytes are equal vertices.
        const std::string_view key(reinterpret_cast<const char*>(&vertex), sizeof(Vertex));
        // A new vertex is given the index of the place it is about to take, a known one yields its
        // first index. The corners A B C A C D become four vertices and the indices 0 1 2 0 2 3.
        const auto [at, added] = seen.try_emplace(key, static_cast<GLuint>(distinct.size()));
        if (added) {
            distinct.push_back(vertex);
        }
        indices.push_back(at->second);
    }
    const GLenum usage = everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Binding the vertex array brings its element buffer back, but the array buffer binding is not
    // part of it and has to be set by hand.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(distinct.size() * sizeof(Vertex)),
                 distinct.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), usage);
    count_ = static_cast<GLsizei>(indices.size());
}

void GpuMesh::draw() const {
    if (count_ == 0) {
        return;
    }
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

namespace {

// Every face is flat, so the light is worked out per vertex: software GL fills pixels cheaply.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec4 uTint;
uniform vec3 uGlow;
uniform vec3 uCamera;
uniform vec3 uSun;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    // Faces are lit from the side the camera sees, whatever their winding.
    if (dot(n, uCamera - world.xyz) < 0.0) n = -n;
    float light = 0.55 + 0.5 * max(dot(n, uSun), 0.0) + 0.08 * n.y;
    vec4 c = aColor * uTint;
    vColor = vec4(min(c.rgb * light + uGlow, vec3(1.0)), c.a);
    gl_Position = uViewProjection * world;
}
)";

const char* fragmentSource = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace

// Locations exist only after linking, so they are fetched here once; build has to succeed before
// use.
bool WorldShader::build(std::string& error) {
    program_ = buildProgram(vertexSource, fragmentSource, error);
    if (!program_) {
        return false;
    }
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    model_ = glGetUniformLocation(program_, "uModel");
    tint_ = glGetUniformLocation(program_, "uTint");
    glow_ = glGetUniformLocation(program_, "uGlow");
    camera_ = glGetUniformLocation(program_, "uCamera");
    sun_ = glGetUniformLocation(program_, "uSun");
    return true;
}

WorldShader::~WorldShader() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

// Resets the model and the tint, because uniforms keep their values in the program and would carry
// over from the last object drawn. Call setModel and setTint after this, as they write to the
// current program.
void WorldShader::use(const glm::mat4& viewProjection, glm::vec3 cameraPosition) const {
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(camera_, 1, glm::value_ptr(cameraPosition));
    const glm::vec3 sun = glm::normalize(sunDirection);
    glUniform3fv(sun_, 1, glm::value_ptr(sun));
    setModel(glm::mat4(1));
    setTint(glm::vec4(1));
}

void WorldShader::setModel(const glm::mat4& model) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
}

// Leaving out the glow sets it to black, so a plain tint also ends an earlier glow.
void WorldShader::setTint(glm::vec4 tint, glm::vec3 glow) const {
    glUniform4fv(tint_, 1, glm::value_ptr(tint));
    glUniform3fv(glow_, 1, glm::value_ptr(glow));
}

platform::Image readBackBuffer(int width, int height) {
    platform::Image image(width, height);
    glReadBuffer(GL_BACK);
    // Rows are then packed without padding, as the stride below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows start at the bottom; the image's at the top.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With a height of 720, image row 0 comes from GL row 719 and row 719 from GL row 0.
    for (int y = 0; y < height; ++y) {
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(stride * (height - 1 - y)), stride,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * y));
    }
    // Every fourth byte from index 3 is alpha; whatever drawing left there would make parts of the
    // picture see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace nc::app
