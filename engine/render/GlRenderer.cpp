// The OpenGL 3.3 renderer.
#include "engine/render/GlRenderer.h"

#include <fmt/format.h>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// The locations are fixed here and repeated by number in `SetMeshVertexLayout` and in
// `ModelAttribute` and `TintAttribute`; change them together. A `mat4` input takes four locations
// in a row, one per column, so `a_model` fills 4 to 7.
constexpr const char* WorldVertexSource = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
// Per instance (or one constant value for streamed quads): object to world, and the material colour.
layout(location = 4) in mat4 a_model;
layout(location = 8) in vec4 a_tint;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    // The normal matrix up to scale (normals are normalised per pixel): the cofactors of the model's
    // 3x3 part, turned round when the model mirrors.
    mat3 m = mat3(a_model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float side = dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0;
    v_normal = side * (cofactors * a_normal);
    v_uv = a_uv;
    v_color = a_tint * a_color;
    gl_Position = u_viewProjection * a_model * vec4(a_position, 1.0);
}
)";

// `u_effect` is the number of the shader's effect enumerator, so 1 and 2 here must stay in step
// with that enum. Effect 1 keeps the part left of `u_progress`: at 0.25 the left quarter shows the
// picture and the rest the back colour. The light comes after the effects, so the back colour is
// lit too. `u_sunDirection` is the way the light travels, hence the minus.
constexpr const char* WorldFragmentSource = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_baseMap;
uniform int u_lit;
uniform int u_effect;
uniform float u_progress;
uniform vec4 u_backColor;
uniform float u_maskAppear;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    vec4 c = v_color * texture(u_baseMap, v_uv);
    if (u_effect == 1 && v_uv.x > u_progress) {
        c = u_backColor;
    }
    if (u_effect == 2) {
        c.a *= clamp(u_maskAppear, 0.0, 1.0);
    }
    if (u_lit == 1) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) {
            n = -n;
        }
        float diffuse = max(dot(n, -u_sunDirection), 0.0);
        c.rgb *= u_ambient + u_sunColor * diffuse;
    }
    o_color = c;
}
)";

// Positions are in canvas units and get depth 0, which lies inside the -1 to 1 range of the
// projection that `DrawUi` sets.
constexpr const char* UiVertexSource = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// The three factors multiply, so a white texture or a white tint leaves the other two unchanged.
constexpr const char* UiFragmentSource = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_tint;
out vec4 o_color;
void main() {
    o_color = v_color * u_tint * texture(u_texture, v_uv);
}
)";

/// Frames an upload may go unused before it is freed.
constexpr std::int64_t UnusedFramesBeforeFree = 300;
// Uploads are checked for age on frames divisible by this, so freeing comes a little after the
// limit: something last used in frame 1 is over 300 frames old from frame 302 and goes in frame
// 360.
constexpr std::int64_t SweepEveryFrames = 60;

// Returns a shader the caller must delete. On failure the shader is deleted here and the driver's
// log travels in the exception, cut to what fits the buffer.
GLuint Compile(GLenum type, const char* source, const char* name) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("GlRenderer: the {} shader does not compile: {}", name, log));
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives until its program goes, so deleting
    // the program later frees all three.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("GlRenderer: the {} shader does not link: {}", name, log));
    }
    return program;
}

// Each pointer call stores the buffer bound to `GL_ARRAY_BUFFER` at that moment in the bound
// vertex array. Both must therefore be bound before this is called, and the buffer may be filled
// later.
void SetMeshVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
}

/// One instance of a mesh draw: object to world and the material colour.
struct Instance {
    // Four columns of four floats, 64 bytes in column order, which is how the shader's `a_model`
    // reads them. With the tint behind it one instance takes 80 bytes.
    glm::mat4 model;
    glm::vec4 tint;
};

// Must match the `layout(location = ...)` numbers in the world vertex shader. The matrix takes 4,
// 5, 6 and 7, so the tint follows at 8.
constexpr GLuint ModelAttribute = 4;
constexpr GLuint TintAttribute = 8;

/// Points a mesh's per-instance attributes at `first` in the bound instance buffer.
void PointInstances(std::size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // OpenGL 3.3 has no instanced draw that starts at a given instance, so the attribute pointers
    // are moved instead. For `first` = 3 the base is 240 bytes, and column 2 of the matrix is read
    // from 240 + 32 = 272.
    const std::size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            ModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(TintAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(Instance, tint)));
}

/// Turns on the per-instance attributes of the bound vertex array (pointing at the bound buffer).
void SetInstanceLayout() {
    // Runs over the matrix columns and the tint in one go, which needs the tint's location to come
    // right after the last column's.
    for (GLuint location = ModelAttribute; location <= TintAttribute; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    PointInstances(0);
}

// Has the same needs as `SetMeshVertexLayout`: the UI vertex array and its vertex buffer are bound
// first. Locations 0 to 2 are those of the UI vertex shader, where a position has two parts.
void SetUiVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
}

// The size in bytes that `glBufferData` wants, not the element count. An empty vector gives 0,
// which just leaves the buffer with no storage to read.
template <class T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

// Sets blending in full for each kind, so a draw doesn't depend on what the draw before it left
// behind. The opaque case can leave the blend function alone because it has no effect while
// blending is off.
void ApplyBlend(ShaderBlend blend) {
    switch (blend) {
        case ShaderBlend::Opaque:
            glDisable(GL_BLEND);
            break;
        case ShaderBlend::Alpha:
            glEnable(GL_BLEND);
            // The frame keeps alpha 1 where something opaque was drawn.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case ShaderBlend::Additive:
            glEnable(GL_BLEND);
            // Adds the source colour weighted by its alpha, and the factors zero and one leave the
            // frame's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

/// An RGBA8 image whose alpha falls off from the centre: the default particle.
Image SoftDot(int size) {
    Image image;
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size * size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the centre of the pixel and maps the image to -1 to 1, so the dot is
            // symmetric. With size 64, x = 0 gives 0.5 / 64 * 2 - 1 = -0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Corner pixels lie further than 1 from the centre and would go negative, so they are
            // held at 0.
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * size + x) * 4];
            // The colour stays white even where alpha is 0, so linear filtering between pixels
            // doesn't darken the rim.
            p[0] = p[1] = p[2] = 255;
            // Squaring makes the edge fade out softly: halfway out, a = 0.5 gives 0.25 * 255 =
            // 63.75, stored as 64.
            p[3] = static_cast<std::uint8_t>(std::lround(a * a * 255.0f));
        }
    }
    return image;
}

}  // namespace

// Holds the OpenGL objects and the state kept between frames. `Render` gathers the scene into
// `frameData`, draws it view by view into an offscreen frame buffer, then the UI on top, and
// copies the result to the window. Meshes and textures go up on first use through `Upload`, keyed
// by id, and again when their version changes. The window's OpenGL context must be current for
// construction, use and destruction.
struct GlRenderer::Impl {
    // `vao` is 0 until the first successful upload, and the three names are made together.
    // `version` is the mesh version last looked at, and `lastUsed` the frame in which it was last
    // asked for.
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        /// The mesh's indices are broken at this version; it is skipped.
        bool broken = false;
    };
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };
    // Filled by position in the constructor, so a new member needs its lookup at the same place in
    // that list.
    struct WorldUniforms {
        GLint viewProjection, baseMap, lit, effect, progress, backColor, maskAppear, sunDirection, sunColor,
            ambient;
    };

    // Held by reference, so the window must outlive the renderer.
    Window& window;
    GLuint worldProgram = 0;
    GLuint uiProgram = 0;
    WorldUniforms world{};
    GLint uiProjection = -1;
    GLint uiTexture = -1;
    GLint uiTint = -1;

    GLuint streamVao = 0;
    GLuint streamVbo = 0;
    GLuint streamIbo = 0;
    GLuint uiVao = 0;
    GLuint uiVbo = 0;
    GLuint uiIbo = 0;
    // Shared by all uploaded meshes: their vertex arrays store this buffer's name, so it has to
    // exist before the first mesh upload and keep its name. Only its contents change, once per
    // view.
    GLuint instanceVbo = 0;

    // The scene is drawn here and not straight into the window, which lets `Capture` read the last
    // frame back at any later time. The three names are made and freed together, so `frameBuffer`
    // alone tells whether they exist.
    GLuint frameBuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    glm::ivec2 frameSize{0};
    // True once a whole frame has been drawn at the present size. A new frame buffer has undefined
    // pixels, so resizing clears it.
    bool hasFrame = false;

    // Fallback pictures for materials without a texture. They go through `Upload` like other
    // textures, so they may be freed when unused and come back when needed.
    std::unique_ptr<Texture> white;
    std::unique_ptr<Texture> dot;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    // Counts calls to `Render`, starting at 1 for the first, and serves as the clock for
    // `lastUsed`.
    std::int64_t frame = 0;
    // The UI problem reported last. It keeps a list that stays broken from filling the log each
    // frame.
    std::string lastUiProblem;
    std::set<std::string> reportedGlErrors;

    // Members and not locals so that their memory is reused from draw to draw.
    std::vector<MeshVertex> scratchVertices;
    std::vector<std::uint32_t> scratchIndices;
    std::vector<Instance> instances;
    FrameData frameData;

    explicit Impl(Window& w) : window(w) {
        worldProgram = Link(WorldVertexSource, WorldFragmentSource, "world");
        uiProgram = Link(UiVertexSource, UiFragmentSource, "UI");
        const auto u = [&](const char* name) { return glGetUniformLocation(worldProgram, name); };
        // The order must be that of the members of `WorldUniforms`. A uniform the driver dropped
        // gives -1, which the `glUniform` calls ignore.
        world = {u("u_viewProjection"), u("u_baseMap"),   u("u_lit"),        u("u_effect"),
                 u("u_progress"),       u("u_backColor"), u("u_maskAppear"), u("u_sunDirection"),
                 u("u_sunColor"),       u("u_ambient")};
        uiProjection = glGetUniformLocation(uiProgram, "u_projection");
        uiTexture = glGetUniformLocation(uiProgram, "u_texture");
        uiTint = glGetUniformLocation(uiProgram, "u_tint");

        glGenVertexArrays(1, &streamVao);
        glGenBuffers(1, &streamVbo);
        glGenBuffers(1, &streamIbo);
        // Bound before the buffers because the index buffer binding is stored in the vertex array.
        // Bound the other way round, `streamVao` would have no indices.
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
        SetMeshVertexLayout();

        glGenBuffers(1, &instanceVbo);

        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glGenBuffers(1, &uiIbo);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        SetUiVertexLayout();
        // Unbinds, so that a later index buffer binding can't change the UI's vertex array by
        // accident.
        glBindVertexArray(0);

        // One white pixel: multiplying by it leaves the vertex and material colours as they are.
        Image pixel;
        pixel.width = 1;
        pixel.height = 1;
        pixel.rgba = {255, 255, 255, 255};
        white = std::make_unique<Texture>(std::move(pixel), "white");
        dot = std::make_unique<Texture>(SoftDot(64), "particle");
    }

    ~Impl() {
        for (auto& [id, mesh] : meshes) {
            FreeMesh(mesh);
        }
        for (auto& [id, texture] : textures) {
            glDeleteTextures(1, &texture.name);
        }
        // The counts passed with these arrays are written by hand, so a buffer or vertex array
        // added here needs its count raised too.
        const GLuint buffers[] = {streamVbo, streamIbo, uiVbo, uiIbo, instanceVbo};
        glDeleteBuffers(5, buffers);
        const GLuint arrays[] = {streamVao, uiVao};
        glDeleteVertexArrays(2, arrays);
        FreeFrameBuffer();
        glDeleteProgram(worldProgram);
        glDeleteProgram(uiProgram);
    }

    // Does not reset the names, so the caller must drop the entry afterwards. A mesh that never
    // uploaded has names of 0, which OpenGL ignores.
    static void FreeMesh(GpuMesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vao);
        const GLuint buffers[] = {mesh.vbo, mesh.ibo};
        glDeleteBuffers(2, buffers);
    }

    // Zeroing the names makes a second call do nothing and makes `EnsureFrameBuffer` build new
    // buffers.
    void FreeFrameBuffer() {
        if (frameBuffer) {
            glDeleteFramebuffers(1, &frameBuffer);
            glDeleteRenderbuffers(1, &colorBuffer);
            glDeleteRenderbuffers(1, &depthBuffer);
            frameBuffer = colorBuffer = depthBuffer = 0;
        }
    }

    // Rebuilds the offscreen buffers only when the size has changed. Renderbuffers are enough, as
    // the frame is copied and read back but never sampled as a texture.
    void EnsureFrameBuffer(const glm::ivec2& size) {
        if (frameBuffer && size == frameSize) {
            return;
        }
        FreeFrameBuffer();
        frameSize = size;
        hasFrame = false;
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error(
                fmt::format("GlRenderer: cannot make a {}x{} frame buffer", size.x, size.y));
        }
    }

    /// The uploaded mesh, or null when its indices are broken.
    const GpuMesh* Upload(const Mesh& mesh) {
        // An id seen for the first time gets an empty entry here, whose `vao` of 0 leads to the
        // full setup below.
        GpuMesh& gpu = meshes[mesh.Id()];
        gpu.lastUsed = frame;
        // The usual path: an unchanged mesh costs one lookup. A version found broken stays skipped
        // until the mesh changes.
        if (gpu.vao && gpu.version == mesh.Version()) {
            return gpu.broken ? nullptr : &gpu;
        }
        gpu.version = mesh.Version();
        if (const std::string problem = mesh.Problem(); !problem.empty()) {
            gpu.broken = true;
            WriteLog(LogChannel::Error, "Renderer: not drawn: " + problem);
            return nullptr;
        }
        gpu.broken = false;
        if (!gpu.vao) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ibo);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
            SetMeshVertexLayout();
            // Attributes 4 to 8 must read from the shared instance buffer, so it is bound while
            // they are set up. Afterwards the mesh's own buffer is bound again, otherwise the
            // vertices below would be written over the instances.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            SetInstanceLayout();
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        } else {
            // Binding the vertex array brings back its index buffer but not `GL_ARRAY_BUFFER`,
            // which is no part of it and has to be bound separately.
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        }
        glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.Vertices()), mesh.Vertices().data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.Indices()), mesh.Indices().data(), GL_STATIC_DRAW);
        // Points into the map. Inserting other meshes leaves it valid, and entries are erased only
        // in `Sweep`, which runs after drawing.
        return &gpu;
    }

    // Returns the texture's name, uploading first when it is new or changed. An upload binds the
    // texture to the active unit, so callers choose the unit before calling and bind the result
    // themselves.
    GLuint Upload(const Texture& texture) {
        GpuTexture& gpu = textures[texture.Id()];
        gpu.lastUsed = frame;
        if (gpu.name && gpu.version == texture.Version()) {
            return gpu.name;
        }
        gpu.version = texture.Version();
        if (!gpu.name) {
            glGenTextures(1, &gpu.name);
        }
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        // There are no mipmaps, and OpenGL's default minifying filter needs them: without this
        // line the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const Image& image = texture.GetImage();
        // A negative width is raised to 0 before the cast, as it would otherwise wrap to a huge
        // size.
        const std::size_t row = static_cast<std::size_t>(std::max(image.width, 0)) * 4;
        // The byte count must fit exactly, since OpenGL would read past the end of a shorter
        // buffer. A 2 x 2 image needs 16 bytes.
        if (image.width <= 0 || image.height <= 0 ||
            image.rgba.size() != row * static_cast<std::size_t>(image.height)) {
            WriteLog(LogChannel::Error,
                     fmt::format("Renderer: texture '{}' is {}x{} with {} bytes; drawn white", texture.Name(),
                                 image.width, image.height, image.rgba.size()));
            // The version is already stored, so the white pixel stays in use and the message isn't
            // repeated each frame until the texture changes.
            const std::uint8_t pixel[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            return gpu.name;
        }
        // Rows go up as stored, first row at t = 0: texture coordinates address the image as it is
        // stored (see SpriteUvRect).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        return gpu.name;
    }

    // Frees what hasn't been drawn for more than `UnusedFramesBeforeFree` frames, which is also
    // how uploads of destroyed meshes and textures go away. Something that is still alive and
    // returns later is simply uploaded again. `erase` gives the next entry, so the loop steps on
    // only when it keeps one.
    void Sweep() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (frame - it->second.lastUsed > UnusedFramesBeforeFree) {
                FreeMesh(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame - it->second.lastUsed > UnusedFramesBeforeFree) {
                glDeleteTextures(1, &it->second.name);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    /// Texture, uniforms and fixed-function state of the item's material; the colour and the model
    /// matrix travel per instance.
    void BindMaterial(const DrawItem& item) {
        // Needs `worldProgram` in use, because uniforms are set on the current program. It sets
        // everything a material decides, so items can be drawn in any order without restoring
        // state in between.
        const MaterialDrawState& m = item.material->DrawState();
        const ShaderInfo& shader = *item.shader;
        // A sprite shows its own picture whatever the material's texture.
        const Texture* texture =
            item.kind == DrawKind::Sprite ? item.sprite->GetSprite().texture.get() : m.texture;
        if (!texture) {
            texture = item.kind == DrawKind::Particles ? dot.get() : white.get();
        }
        // Comes before `Upload`, which may bind a texture to whichever unit is active.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, Upload(*texture));
        glUniform1i(world.baseMap, 0);
        glUniform1i(world.lit, shader.lit ? 1 : 0);
        glUniform1i(world.effect, static_cast<GLint>(shader.effect));
        glUniform1f(world.progress, m.progress);
        glUniform4fv(world.backColor, 1, glm::value_ptr(m.backColor));
        glUniform1f(world.maskAppear, m.maskAppear);

        ApplyBlend(shader.blend);
        // Transparent surfaces are still hidden by solid ones in front but write no depth, so they
        // don't cut out other transparent surfaces drawn after them.
        glDepthMask(shader.Transparent() ? GL_FALSE : GL_TRUE);
        if (shader.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        // The view mirrors depth (the world looks along +Z), which turns outward-facing triangles
        // clockwise on screen; a mirroring model matrix turns them back.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    }

    /// The per-instance values for a streamed draw, which has no instance buffer.
    static void SetConstantInstance(const DrawItem& item) {
        // The stream vertex array leaves attributes 4 to 8 switched off, and a switched-off
        // attribute reads one constant value for all vertices. Those values belong to the context
        // and not to the vertex array, so they are set again for each streamed draw.
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttrib4fv(ModelAttribute + column, glm::value_ptr(item.model[static_cast<int>(column)]));
        }
        glVertexAttrib4fv(TintAttribute, glm::value_ptr(item.material->DrawState().color));
    }

    // `UploadInstances` and `DrawView` must agree on this test. If one counted an item the other
    // did not, later draws would take the wrong matrices and colours.
    static bool Instanced(const DrawItem& item) {
        return item.kind == DrawKind::Mesh || item.kind == DrawKind::Beam;
    }

    /// One instance per mesh item of the view, in drawing order, uploaded at once.
    void UploadInstances(const CameraView& view) {
        instances.clear();
        // Opaque items first, then transparent ones, the order in which `DrawView` counts `next`.
        // With three meshes and a sprite in the opaque pass and two meshes in the transparent one,
        // five instances go up and the transparent ones start at 3.
        for (const auto* pass : {&view.opaque, &view.transparent}) {
            for (const DrawItem& item : *pass) {
                if (Instanced(item)) {
                    instances.push_back({item.model, item.material->DrawState().color});
                }
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Replaces the whole store, so draws of an earlier view that are still under way keep the
        // data they were given.
        glBufferData(GL_ARRAY_BUFFER, Bytes(instances), instances.data(), GL_STREAM_DRAW);
    }

    /// `count` items sharing `item`'s mesh and state, whose instances start at `first`.
    void DrawInstances(const DrawItem& item, std::uint32_t count, std::size_t first) {
        // Done before the material is bound, so a broken mesh costs no state changes. The caller
        // counts its instances all the same.
        const GpuMesh* gpu = Upload(*item.mesh);
        if (!gpu) {
            return;
        }
        BindMaterial(item);
        glBindVertexArray(gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Uses the two bindings above: the pointers are stored in the mesh's vertex array and
        // refer to the instance buffer.
        PointInstances(first);
        // The index argument is a byte offset into the bound index buffer: `firstIndex` 6 becomes
        // 24.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(item.range.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(item.range.firstIndex) * sizeof(std::uint32_t)),
            static_cast<GLsizei>(count));
    }

    void DrawStream(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices) {
        // A system without quads to show leaves the lists empty, and there is nothing to upload.
        if (indices.empty()) {
            return;
        }
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        glBufferData(GL_ARRAY_BUFFER, Bytes(vertices), vertices.data(), GL_STREAM_DRAW);
        // Goes to `streamIbo`, because the stream vertex array bound above holds that binding.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(indices), indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    }

    /// A sprite or particle system: quads built for this frame.
    void DrawStreamed(const DrawItem& item, const CameraView& view) {
        scratchVertices.clear();
        scratchIndices.clear();
        if (item.kind == DrawKind::Sprite) {
            item.sprite->AppendQuad(scratchVertices, scratchIndices);
        } else {
            // The view's right and up axes let the quads be built facing the camera, so they are
            // made anew for each view.
            item.particles->AppendQuads(view.right, view.up, scratchVertices, scratchIndices);
        }
        BindMaterial(item);
        glBindVertexArray(streamVao);
        SetConstantInstance(item);
        DrawStream(scratchVertices, scratchIndices);
    }

    // Draws one camera's view over whatever the views before it left: clear, uniforms for the
    // whole view, instances, opaque batches, then transparent items.
    void DrawView(const CameraView& view, const FrameLighting& lighting) {
        const Camera& camera = *view.camera;
        switch (camera.ClearMode()) {
            case CameraClear::SolidColor: {
                const glm::vec4 c = camera.BackgroundColor();
                glClearColor(c.x, c.y, c.z, c.w);
                // Clearing obeys the depth mask, so with writing off the old depth would stay.
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraClear::DepthOnly:
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClear::Nothing:
                break;
        }
        glUseProgram(worldProgram);
        // Matrices apply from right to left: world to view first, then to clip space.
        const glm::mat4 viewProjection = view.projection * view.view;
        glUniformMatrix4fv(world.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(world.sunDirection, 1, glm::value_ptr(lighting.sunDirection));
        glUniform3fv(world.sunColor, 1, glm::value_ptr(lighting.sunColor));
        glUniform3fv(world.ambient, 1, glm::value_ptr(lighting.ambient));
        glEnable(GL_DEPTH_TEST);
        // With less-or-equal, a surface at the same depth as an earlier one is drawn over it.
        glDepthFunc(GL_LEQUAL);
        UploadInstances(view);
        // Index of the next unused entry in `instances`. Streamed items have none there and leave
        // it where it is.
        std::size_t next = 0;
        for (const DrawBatch& batch : view.batches) {
            // The first item stands for the whole batch: its mesh, range and material are used for
            // all of it.
            const DrawItem& item = view.opaque[batch.first];
            if (Instanced(item)) {
                DrawInstances(item, batch.count, next);
                next += batch.count;
            } else {
                // Draws this one item whatever the batch's count, so a streamed item has to come
                // as a batch of its own.
                DrawStreamed(item, view);
            }
        }
        // Drawn one at a time, in the order given, because blending depends on what is already in
        // the frame.
        for (const DrawItem& item : view.transparent) {
            if (Instanced(item)) {
                // Moves on even when the mesh turns out broken and is skipped, which keeps later
                // items on their own instances.
                DrawInstances(item, 1, next++);
            } else {
                DrawStreamed(item, view);
            }
        }
        glDepthMask(GL_TRUE);
    }

    // Draws the list's batches in order over the finished views. A list with a problem is skipped
    // whole, since its indices and ranges go to OpenGL as they are.
    void DrawUi(const UiDrawList& list) {
        if (const std::string problem = UiDrawListProblem(list); !problem.empty()) {
            if (problem != lastUiProblem) {
                WriteLog(LogChannel::Error, "Renderer: UI not drawn: " + problem);
                lastUiProblem = problem;
            }
            return;
        }
        // Forgetting the last problem means it is logged again if it returns after a good frame.
        lastUiProblem.clear();
        if (list.batches.empty()) {
            return;
        }
        // The UI is layered by drawing order alone, so depth is neither tested nor written.
        // `DrawView` and `BindMaterial` set the depth test and culling again for the next frame.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(uiProgram);
        // Puts canvas (0, 0) at the bottom-left of the frame and `canvasSize` at the top-right.
        const glm::mat4 projection =
            glm::ortho(0.0f, list.canvasSize.x, 0.0f, list.canvasSize.y, -1.0f, 1.0f);
        glUniformMatrix4fv(uiProjection, 1, GL_FALSE, glm::value_ptr(projection));
        glUniform1i(uiTexture, 0);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, Bytes(list.vertices), list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(list.indices), list.indices.data(), GL_STREAM_DRAW);
        // Pixels per canvas unit, needed because scissor boxes are given in pixels: a canvas 1080
        // wide on a frame 540 wide gives 0.5.
        const glm::vec2 scale = glm::vec2(frameSize) / list.canvasSize;
        for (const UiDrawBatch& batch : list.batches) {
            if (batch.indexCount == 0) {
                continue;
            }
            if (batch.clip) {
                const glm::vec4& c = *batch.clip;
                // The clip holds x, y, width and height. Edges are rounded outwards so that partly
                // covered pixels stay visible: at scale 0.5, x = 11 and width 20 run from 5.5 to
                // 15.5 and give pixels 5 to 16.
                const int x0 = static_cast<int>(std::floor(c.x * scale.x));
                const int y0 = static_cast<int>(std::floor(c.y * scale.y));
                const int x1 = static_cast<int>(std::ceil((c.x + c.z) * scale.x));
                const int y1 = static_cast<int>(std::ceil((c.y + c.w) * scale.y));
                // An empty clip shows nothing, and a negative size would be an OpenGL error.
                if (x1 <= x0 || y1 <= y0) {
                    continue;
                }
                glEnable(GL_SCISSOR_TEST);
                glScissor(x0, y0, x1 - x0, y1 - y0);
            } else {
                // Keeps the clip of the batch before from cutting this one.
                glDisable(GL_SCISSOR_TEST);
            }
            const ShaderInfo& shader =
                batch.material ? ResolveShader(batch.material->Shader(), true) : *FindShader("UI/Default");
            ApplyBlend(shader.blend);
            const Texture* texture = batch.texture;
            // The batch's own texture comes first, then the material's, then plain white.
            if (!texture && batch.material) {
                texture = batch.material->MainTexture().get();
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, Upload(texture ? *texture : *white));
            const glm::vec4 tint = batch.material ? batch.material->MainColor() : glm::vec4(1.0f);
            glUniform4fv(uiTint, 1, glm::value_ptr(tint));
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        }
        // The scissor box would otherwise also limit the copy to the window at the end of
        // `Render`.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
    }

    void CheckErrors() {
        // Each call hands back one recorded error and clears it, so the loop runs until none is
        // left.
        for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
            const std::string text =
                fmt::format("Renderer: OpenGL error 0x{:04X}", static_cast<unsigned>(error));
            // `insert` reports whether the text is new, so each error code is logged once in the
            // renderer's life, however many frames repeat it.
            if (reportedGlErrors.insert(text).second) {
                WriteLog(LogChannel::Error, text);
            }
        }
    }

    // Renders one frame from start to end. The counter goes up first, so that uploads made below
    // are stamped with this frame.
    void Render(Scene& scene, const UiDrawList* ui) {
        ++frame;
        // A minimised window may report a size of 0, for which no frame buffer can be made.
        const glm::ivec2 size = glm::max(window.DrawableSize(), glm::ivec2(1));
        EnsureFrameBuffer(size);
        // Refills the same `FrameData` each frame, so its memory can be reused. The lists built
        // here are what the views below draw from.
        CollectFrame(scene, size, frameData);
        const FrameData& data = frameData;

        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glViewport(0, 0, size.x, size.y);
        // Both the scissor test and the depth mask limit what `glClear` touches, so they are reset
        // first.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        // Opaque black shows where no camera clears the colour, and also when the scene has no
        // camera at all.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const CameraView& view : data.views) {
            DrawView(view, data.lighting);
        }
        if (ui) {
            DrawUi(*ui);
        }
        glBindVertexArray(0);

        glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and target have the same size, so each pixel is copied one to one and nearest
        // filtering loses nothing.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        hasFrame = true;
        if (frame % SweepEveryFrames == 0) {
            // Safe at this point only because the draws are done and no pointer from `Upload` is
            // in use any more.
            Sweep();
        }
        CheckErrors();
    }

    // Reads the offscreen frame, not the window, so a covered window makes no difference. Gives
    // nothing before the first frame and after a resize that hasn't been drawn yet. `glReadPixels`
    // waits for the drawing to finish, so this is slow.
    std::optional<Image> Capture() {
        if (!hasFrame) {
            return std::nullopt;
        }
        Image image;
        image.width = frameSize.x;
        image.height = frameSize.y;
        const std::size_t row = static_cast<std::size_t>(frameSize.x) * 4;
        std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(frameSize.y));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        // Rows are packed without padding, matching the `row` stride used for the copy below.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frameSize.x, frameSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // OpenGL reads from the bottom row up; images list rows from the top. A screenshot is what the
        // screen shows, so it is opaque.
        image.rgba.resize(pixels.size());
        // In a frame 960 high, output row 0 comes from row 959 of the pixels read, and row 959
        // from row 0.
        for (int y = 0; y < frameSize.y; ++y) {
            std::copy_n(&pixels[static_cast<std::size_t>(frameSize.y - 1 - y) * row], row,
                        &image.rgba[static_cast<std::size_t>(y) * row]);
        }
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
        }
        CheckErrors();
        return image;
    }
};

// The window's OpenGL context must be current here, as `Impl` compiles its shaders and makes its
// buffers at once. A shader that fails to build throws.
GlRenderer::GlRenderer(Window& window) : m_impl(std::make_unique<Impl>(window)) {}

// Defined here, where `Impl` is a complete type, because `unique_ptr` has to see its destructor to
// delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(Scene& scene, const UiDrawList* ui) {
    m_impl->Render(scene, ui);
}

// Asks the window now, with the same lower limit of 1 as `Render`. Between a resize and the next
// frame it can differ from the size of the image `CaptureLastFrame` returns.
glm::ivec2 GlRenderer::FrameSize() const {
    return glm::max(m_impl->window.DrawableSize(), glm::ivec2(1));
}

std::optional<Image> GlRenderer::CaptureLastFrame() {
    return m_impl->Capture();
}

}  // namespace engine
