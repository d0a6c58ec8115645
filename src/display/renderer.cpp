#include "display/renderer.hpp"

#include "platform/arithmetic.hpp"
#include "platform/startup_error.hpp"

#include <GLES2/gl2.h>

#include <bit>
#include <string>
#include <string_view>

namespace lumora {
namespace {

constexpr const char* VERTEX_SHADER = R"(
uniform vec2 stageSize;
attribute vec2 position;
attribute vec2 coordinate;
attribute vec4 colour;
varying vec2 where;
varying vec4 shade;
void main() {
    where = coordinate;
    shade = colour;
    gl_Position = vec4(2.0 * position.x / stageSize.x - 1.0, 1.0 - 2.0 * position.y / stageSize.y, 0.0, 1.0);
})";

constexpr const char* PLAIN_SHADER = R"(
precision mediump float;
varying vec4 shade;
void main() { gl_FragColor = shade; })";

// One mip level is read, not two, which halves the cost without a graphics card; the bias keeps it sharp.
constexpr const char* PICTURE_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec2 where;
varying vec4 shade;
void main() { gl_FragColor = texture2D(page, where, -0.3) * shade; })";

enum Attribute : GLuint { POSITION, COORDINATE, COLOUR };

constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};
/// As many as 16-bit indices can name.
constexpr std::size_t QUADS_PER_CALL = 0x10000 / 4;

GLuint makeProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, COORDINATE, "coordinate");
    glBindAttribLocation(program, COLOUR, "colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw StartupError(std::string("the graphics driver refused the game's shaders: ") + reason.data());
    }
    return program;
}

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all != nullptr && std::string_view(all).find(name) != std::string_view::npos;
}

void fillIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(QUADS_PER_CALL * QUAD_INDICES.size());
    for (std::size_t quad = 0; quad < QUADS_PER_CALL; ++quad) {
        for (const GLushort corner : QUAD_INDICES) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void setBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                blend == Blend::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

void setScissor(const Rect& onSurface, int surfaceHeight) {
    const int left = nearestInt(onSurface.x);
    const int bottom = nearestInt(onSurface.bottom());
    glScissor(left, surfaceHeight - bottom, nearestInt(onSurface.right()) - left,
              bottom - nearestInt(onSurface.y));
}

void drawQuads(std::size_t first, std::size_t count) {
    using Vertex = DrawList::Vertex;
    for (std::size_t done = 0; done < count; done += QUADS_PER_CALL) {
        const auto point = [start = (first + done) * sizeof(DrawList::Corners)](
                               Attribute attribute, int floats, std::size_t offset) {
            glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  std::bit_cast<const void*>(start + offset));
        };
        point(POSITION, 2, offsetof(Vertex, x));
        point(COORDINATE, 2, offsetof(Vertex, u));
        point(COLOUR, 4, offsetof(Vertex, colour));
        const std::size_t indices = std::min(count - done, QUADS_PER_CALL) * QUAD_INDICES.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace

Renderer::Renderer()
    : plainProgram_(makeProgram(PLAIN_SHADER)),
      pictureProgram_(makeProgram(PICTURE_SHADER)),
      mipmapsAnySize_(hasExtension("GL_OES_texture_npot")) {
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillIndexBuffer();
    for (const Attribute attribute : {POSITION, COORDINATE, COLOUR}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    for (const auto& [page, name] : textures_) {
        glDeleteTextures(1, &name);
    }
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(pictureProgram_);
}

void Renderer::draw(const DrawList& list, PixelSize surface, PixelRect viewport) {
    freeUnusedTextures();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.batches.empty()) {
        return;
    }

    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport.x, surface.height - viewport.y - viewport.height, viewport.width, viewport.height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(DrawList::Corners)),
                 list.quads.data(), GL_STREAM_DRAW);
    for (const Name program : {plainProgram_, pictureProgram_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "stageSize"), static_cast<float>(list.stageSize.width),
                    static_cast<float>(list.stageSize.height));
    }

    const Matrix toSurface =
        Matrix::placing({static_cast<double>(viewport.x), static_cast<double>(viewport.y)},
                        {viewport.width / list.stageSize.width, viewport.height / list.stageSize.height});
    for (const DrawList::Batch& batch : list.batches) {
        glUseProgram(batch.page ? pictureProgram_ : plainProgram_);
        if (batch.page) {
            bind(batch.page);
        }
        setBlend(batch.blend);
        setScissor(toSurface.apply(batch.scissor), surface.height);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
}

void Renderer::freeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        const std::shared_ptr<TexturePage> page = entry.first.lock();
        const bool unused = !page || page->evicted();
        if (unused) {
            glDeleteTextures(1, &entry.second);
        }
        return unused;
    });
}

void Renderer::bind(const std::shared_ptr<TexturePage>& page) {
    const auto [entry, isNew] = textures_.try_emplace(page, 0);
    if (isNew) {
        glGenTextures(1, &entry->second);
    }
    glBindTexture(GL_TEXTURE_2D, entry->second);
    upload(*page);
}

void Renderer::upload(TexturePage& page) const {
    const std::optional<Bitmap> whole = page.takePending();
    const std::vector<Bitmap> levels = page.takeMipmaps();
    const std::vector<TexturePage::Patch> patches = page.takePatches();
    if (!whole && patches.empty()) {
        return;
    }

    const bool powerOfTwo = std::has_single_bit(static_cast<unsigned>(page.width())) &&
                            std::has_single_bit(static_cast<unsigned>(page.height()));
    const bool mipmaps = page.options().mipmaps && (powerOfTwo || mipmapsAnySize_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);

    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, whole->width(), whole->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     whole->bytes().data());
    }
    for (const auto& [pixels, x, y] : patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes().data());
    }
    // Levels made ahead of time only need copying, where making them here would hold up the frame.
    const bool madeAhead = whole && patches.empty() && !levels.empty();
    for (GLint level = 1; mipmaps && madeAhead && level <= static_cast<GLint>(levels.size()); ++level) {
        const Bitmap& pixels = levels[level - 1];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.bytes().data());
    }
    if (mipmaps && !madeAhead) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace lumora
