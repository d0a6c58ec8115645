#include "display/renderer.hpp"

#include "platform/arithmetic.hpp"
#include "platform/startup_error.hpp"

#include <GLES2/gl2.h>

#include <bit>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {
namespace {

constexpr const char* VERTEX_SHADER = R"(
uniform vec2 stageSize;
uniform vec4 placement;
attribute vec2 position;
attribute vec2 coordinate;
attribute vec4 colour;
varying vec2 where;
varying vec4 shade;
void main() {
    where = coordinate;
    shade = colour;
    vec2 placed = position * placement.xy + placement.zw;
    gl_Position = vec4(2.0 * placed.x / stageSize.x - 1.0, 1.0 - 2.0 * placed.y / stageSize.y, 0.0, 1.0);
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
uniform float sharpness;
varying vec2 where;
varying vec4 shade;
void main() { gl_FragColor = texture2D(page, where, sharpness) * shade; })";

enum Attribute : GLuint { POSITION, COORDINATE, COLOUR };

/// The mip bias of all that is drawn.
constexpr float SHARPNESS = -0.3F;
/// How much a band is darkened beside the stage, and at the window's edge. The bands are as sharp as the
/// stage, and the darkening alone leaves the stage in front: the backdrops' pictures carry no mip levels to
/// soften them with, and blurring them with extra passes would cost more than a machine without a graphics
/// card can spare at full screen.
constexpr float BAND_SHADE_NEAR = 0.55F;
constexpr float BAND_SHADE_FAR = 0.8F;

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

/// The colour of a stage that is one opaque plain quad over the whole of it, such as the curtain before
/// anything has loaded.
std::optional<std::array<float, 4>> soleColour(const DrawList& list) {
    if (list.batches.size() != 1) {
        return std::nullopt;
    }
    const DrawList::Batch& batch = list.batches.front();
    const Rect stage{0, 0, list.stageSize.width, list.stageSize.height};
    const bool overwrites = batch.blend == Blend::Normal || batch.blend == Blend::Opaque;
    if (batch.page || batch.quadCount != 1 || !overwrites || batch.scissor.intersected(stage) != stage) {
        return std::nullopt;
    }
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = list.quads[batch.firstQuad];
    const bool square = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                        topLeft.x == bottomLeft.x && topRight.x == bottomRight.x;
    const bool covers =
        topLeft.x <= 0 && topLeft.y <= 0 && bottomRight.x >= stage.width && bottomRight.y >= stage.height;
    const bool even = topLeft.colour == topRight.colour && topLeft.colour == bottomLeft.colour &&
                      topLeft.colour == bottomRight.colour && topLeft.colour[3] == 1;
    return square && covers && even ? std::optional(topLeft.colour) : std::nullopt;
}

} // namespace

/// The stage-sized tiles that cover the window beside the stage, each cut to the window, and how many
/// stages away from the stage each lies.
std::vector<Renderer::Tile> Renderer::bandTiles(PixelSize surface, PixelRect viewport) {
    std::vector<Tile> tiles;
    if (viewport.width <= 0 || viewport.height <= 0) {
        return tiles;
    }
    const auto reach = [](int origin, int length, int whole) {
        const int before = (origin + length - 1) / length;
        const int after = (whole - origin - 1) / length;
        return std::pair{-before, after};
    };
    const auto [firstX, lastX] = reach(viewport.x, viewport.width, surface.width);
    const auto [firstY, lastY] = reach(viewport.y, viewport.height, surface.height);
    for (int across = firstX; across <= lastX; ++across) {
        for (int down = firstY; down <= lastY; ++down) {
            const int left = std::max(0, viewport.x + across * viewport.width);
            const int top = std::max(0, viewport.y + down * viewport.height);
            const int right = std::min(surface.width, viewport.x + (across + 1) * viewport.width);
            const int bottom = std::min(surface.height, viewport.y + (down + 1) * viewport.height);
            if ((across != 0 || down != 0) && right > left && bottom > top) {
                tiles.push_back({{left, top, right - left, bottom - top}, across, down});
            }
        }
    }
    return tiles;
}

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
    // A stage of one colour that fills the surface is only a clear, so that the first frame, the curtain's,
    // need not wait for a shader to be built.
    const auto sole =
        viewport == PixelRect{0, 0, surface.width, surface.height} ? soleColour(list) : std::nullopt;
    const std::array<float, 4> ground = sole.value_or(std::array<float, 4>{0, 0, 0, 1});
    glClearColor(ground[0], ground[1], ground[2], ground[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.batches.empty() || sole) {
        return;
    }

    glEnable(GL_SCISSOR_TEST);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(DrawList::Corners)),
                 list.quads.data(), GL_STREAM_DRAW);
    drawStage(list, surface, viewport);
    if (const std::vector<Tile> tiles = bandTiles(surface, viewport); !tiles.empty()) {
        drawBands(list, surface, viewport, tiles);
    }
}

void Renderer::drawStage(const DrawList& list, PixelSize surface, PixelRect viewport) {
    glViewport(viewport.x, surface.height - viewport.y - viewport.height, viewport.width, viewport.height);
    place(list.stageSize, {1, 1, 0, 0});
    const Matrix toSurface =
        Matrix::placing({static_cast<double>(viewport.x), static_cast<double>(viewport.y)},
                        {viewport.width / list.stageSize.width, viewport.height / list.stageSize.height});
    for (const DrawList::Batch& batch : list.batches) {
        setScissor(toSurface.apply(batch.scissor), surface.height);
        drawBatch(batch);
    }
}

void Renderer::drawBands(const DrawList& list, PixelSize surface, PixelRect viewport,
                         const std::vector<Tile>& tiles) {
    glViewport(0, 0, surface.width, surface.height);
    const Size whole{static_cast<double>(surface.width), static_cast<double>(surface.height)};
    const double scaleX = viewport.width / list.stageSize.width;
    const double scaleY = viewport.height / list.stageSize.height;
    for (const auto& [area, acrossX, acrossY] : tiles) {
        // Each tile is the stage mirrored across the edge that it shares with the one nearer the stage.
        const auto axis = [](int across, double scale, double origin, double length) {
            const bool mirrored = across % 2 != 0;
            const double offset = mirrored ? (across + 1) * length : across * length;
            return std::pair{(mirrored ? -1 : 1) * scale, origin + scale * offset};
        };
        const auto [sx, ox] = axis(acrossX, scaleX, viewport.x, list.stageSize.width);
        const auto [sy, oy] = axis(acrossY, scaleY, viewport.y, list.stageSize.height);
        place(whole, {sx, sy, ox, oy});
        glScissor(area.x, surface.height - area.y - area.height, area.width, area.height);
        for (const DrawList::Batch& batch : list.backdrop) {
            drawBatch(batch);
        }
    }
    veil(surface, viewport);
}

void Renderer::drawBatch(const DrawList::Batch& batch) {
    glUseProgram(batch.page ? pictureProgram_ : plainProgram_);
    if (batch.page) {
        bind(batch.page);
    }
    setBlend(batch.blend);
    drawQuads(batch.firstQuad, batch.quadCount);
}

void Renderer::place(Size area, const std::array<double, 4>& placement) const {
    for (const Name program : {plainProgram_, pictureProgram_}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "stageSize"), static_cast<float>(area.width),
                    static_cast<float>(area.height));
        glUniform4f(glGetUniformLocation(program, "placement"), static_cast<float>(placement[0]),
                    static_cast<float>(placement[1]), static_cast<float>(placement[2]),
                    static_cast<float>(placement[3]));
    }
    glUniform1f(glGetUniformLocation(pictureProgram_, "sharpness"), SHARPNESS);
}

/// Darkens the bands, the more the further from the stage, in one call of quads of its own.
void Renderer::veil(PixelSize surface, PixelRect viewport) {
    std::vector<DrawList::Corners> quads;
    const auto shade = [](float darkness) { return std::array<float, 4>{0, 0, 0, darkness}; };
    const auto add = [&](float left, float top, float right, float bottom, std::array<float, 4> darkness) {
        quads.push_back({DrawList::Vertex{left, top, 0, 0, shade(darkness[0])},
                         {right, top, 0, 0, shade(darkness[1])},
                         {left, bottom, 0, 0, shade(darkness[2])},
                         {right, bottom, 0, 0, shade(darkness[3])}});
    };
    const auto [x, y, width, height] = viewport;
    const auto right = static_cast<float>(x + width);
    const auto bottom = static_cast<float>(y + height);
    const auto surfaceWidth = static_cast<float>(surface.width);
    const auto surfaceHeight = static_cast<float>(surface.height);
    constexpr float NEAR = BAND_SHADE_NEAR;
    constexpr float FAR = BAND_SHADE_FAR;
    add(0, 0, static_cast<float>(x), surfaceHeight, {FAR, NEAR, FAR, NEAR});
    add(right, 0, surfaceWidth, surfaceHeight, {NEAR, FAR, NEAR, FAR});
    add(static_cast<float>(x), 0, right, static_cast<float>(y), {FAR, FAR, NEAR, NEAR});
    add(static_cast<float>(x), bottom, right, surfaceHeight, {NEAR, NEAR, FAR, FAR});

    glDisable(GL_SCISSOR_TEST);
    place({static_cast<double>(surface.width), static_cast<double>(surface.height)}, {1, 1, 0, 0});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(DrawList::Corners)),
                 quads.data(), GL_STREAM_DRAW);
    glUseProgram(plainProgram_);
    setBlend(Blend::Normal);
    drawQuads(0, quads.size());
}

void Renderer::freeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        const std::shared_ptr<TexturePage> page = entry.first.lock();
        const bool unused = !page || page->evicted() || page->released();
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
