#include "display/renderer.hpp"

#include "display/hidden_quads.hpp"
#include "platform/arithmetic.hpp"
#include "platform/spare_memory.hpp"
#include "platform/startup_error.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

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

// Four taps between texels: the mean of a square of four by four of them.
constexpr const char* SOFTEN_SHADER = R"(
precision mediump float;
uniform sampler2D page;
uniform vec2 texel;
varying vec2 where;
varying vec4 shade;
void main() {
    gl_FragColor = (texture2D(page, where + vec2(-texel.x, -texel.y)) + texture2D(page, where + vec2(texel.x, -texel.y))
        + texture2D(page, where + vec2(-texel.x, texel.y)) + texture2D(page, where + texel)) * 0.25 * shade;
})";

enum Attribute : GLuint { POSITION, COORDINATE, COLOUR };

/// The mip bias of all that is drawn.
constexpr float SHARPNESS = -0.3F;
/// How much a band is darkened beside the stage, and at the window's edge. The bands are soft as well as
/// dark, so that the stage stays in front and what stands in its backdrop does not read twice.
constexpr float BAND_SHADE_NEAR = 0.4F;
constexpr float BAND_SHADE_FAR = 0.68F;
/// The bands are the stage's backdrop drawn this many times smaller, then a quarter of that again as the
/// mean of each square of pixels, and stretched out over the window through four taps half a pixel apart,
/// which round off the corners that stretching alone leaves: a blur that costs next to nothing.
constexpr int BAND_SHRINK = 6;
constexpr int BAND_SOFTENING = 4;
constexpr float BAND_SMOOTHING = 0.5F;

/// Edges in pixels, or in shares of a picture from its top left corner.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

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

/// A quad over `area` that shows the part `shown` of a picture drawn by the renderer, whose rows run upwards.
DrawList::Corners sheet(const Box& area, const Box& shown) {
    constexpr std::array<float, 4> WHITE{1, 1, 1, 1};
    const auto corner = [&](double x, double y, double u, double v) {
        return DrawList::Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u),
                                static_cast<float>(1 - v), WHITE};
    };
    return {corner(area.left, area.top, shown.left, shown.top),
            corner(area.right, area.top, shown.right, shown.top),
            corner(area.left, area.bottom, shown.left, shown.bottom),
            corner(area.right, area.bottom, shown.right, shown.bottom)};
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

Renderer::Renderer(Frames frames) : frames_(frames) {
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
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteTextures(1, &frameTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(pictureProgram_);
    glDeleteProgram(softenProgram_);
    for (const Target& target : bandTargets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
}

void Renderer::prepare() {
    if (softenProgram_ == 0) {
        // All three or none: a refusal of the last leaves none set, to be asked again.
        const GLuint plain = makeProgram(PLAIN_SHADER);
        const GLuint picture = makeProgram(PICTURE_SHADER);
        softenProgram_ = makeProgram(SOFTEN_SHADER);
        plainProgram_ = plain;
        pictureProgram_ = picture;
        rehearse();
        // Every program is made: what the driver keeps for compiling more, some megabytes without a graphics
        // card, would be held for nothing, and so would what its compiling left free among the blocks kept.
        glReleaseShaderCompiler();
        returnSpareMemory();
    }
}

void Renderer::rehearse() {
    // A driver without a graphics card compiles a program again for each way that it is drawn: the blending,
    // how the picture sampled is filtered, whether each of its sides is a power of two, and what is drawn
    // into; and it clears a part of a picture, and draws the levels of its mip-maps, with programs of its
    // own. Each way that the game draws is drawn once here, a pixel into the window and a pixel into a
    // picture, so that no frame once the curtain lifts waits for the compiler; a driver that keeps what it
    // compiled on the disk reads it back here on the next start.
    struct Kind {
        PixelSize size;
        GLint filter;
        bool mipmaps;
    };
    std::vector<Kind> kinds;
    for (const PixelSize size : {PixelSize{4, 4}, {3, 3}, {3, 4}, {4, 3}}) {
        kinds.push_back({size, GL_LINEAR, false});
        kinds.push_back(
            {size, GL_LINEAR, textures_.mipmapsAnySize() || (size.width == 4 && size.height == 4)});
    }
    // The kept frame, which is copied to the window as it is.
    kinds.push_back({{3, 4}, GL_NEAREST, false});
    std::vector<GLuint> pictures(kinds.size());
    glGenTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
    const std::vector<GLubyte> clear(4 * 4 * 4, 0);
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const auto& [size, filter, mipmaps] = kinds[at];
        glBindTexture(GL_TEXTURE_2D, pictures[at]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
        GLint level = 0;
        for (PixelSize each = size;; each = {std::max(1, each.width / 2), std::max(1, each.height / 2)}) {
            glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, each.width, each.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, clear.data());
            if (!mipmaps || (each.width == 1 && each.height == 1)) {
                break;
            }
        }
        // Pictures that change in parts, such as the avatars' atlas, have their levels made by the driver,
        // which draws them with programs of its own.
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }

    const Target& picture = bandTarget(0, {4, 4});
    const DrawList::Corners quad = sheet({0, 0, 1, 1}, {0, 0, 1, 1});
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const GLuint into : {picture.framebuffer, GLuint{0}}) {
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        glViewport(0, 0, 1, 1);
        glScissor(0, 0, 1, 1);
        // An area of the kept frame is cleared before it is drawn again; the driver clears a part by drawing.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        place({1, 1}, {1, 1, 0, 0});
        // Clips may ask for other blends, but none of the game's does.
        for (const Blend blend : {Blend::Opaque, Blend::Normal}) {
            setBlend(blend);
            glUseProgram(plainProgram_);
            drawQuads(0, 1);
            glUseProgram(pictureProgram_);
            for (const GLuint sampled : pictures) {
                glBindTexture(GL_TEXTURE_2D, sampled);
                drawQuads(0, 1);
            }
        }
        // The bands beside the stage are softened without blending.
        setBlend(Blend::Opaque);
        soften({1, 1}, {1, 1}, 1);
        for (std::size_t at = 0; at < 4; ++at) {
            glBindTexture(GL_TEXTURE_2D, pictures[2 * at]);
            drawQuads(0, 1);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
}

void Renderer::draw(const DrawList& list, PixelSize surface, PixelRect viewport) {
    textures_.freeUnused();
    // A stage of one colour that fills the surface is only a clear, straight to the screen, so that the first
    // frame, the curtain's, needs neither a shader nor a kept copy.
    if (viewport == PixelRect{0, 0, surface.width, surface.height}) {
        if (const auto sole = soleColour(list)) {
            keptValid_ = false;
            damage_.forget();
            glDisable(GL_SCISSOR_TEST);
            glClearColor((*sole)[0], (*sole)[1], (*sole)[2], (*sole)[3]);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
    }
    prepare();
    if (frames_ == Frames::Whole || !keepFrame(surface)) {
        drawWhole(list, surface, viewport);
        return;
    }
    const std::vector<Rect>* areas =
        list.batches.empty() ? nullptr : damage_.next(list, shownScale(list.stageSize, viewport));
    if (areas == nullptr) {
        // While most of the frame changes, a kept copy would only cost a copy more: the frame goes straight
        // to the screen, and the copy is made again once the change has narrowed.
        keptValid_ = false;
        drawWhole(list, surface, viewport);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    if (!keptValid_) {
        drawWhole(list, surface, viewport);
        keptValid_ = true;
    } else if (!areas->empty()) {
        glEnable(GL_SCISSOR_TEST);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(DrawList::Corners)),
                     list.quads.data(), GL_STREAM_DRAW);
        for (const Rect& area : *areas) {
            drawStage(list, surface, viewport, &area);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    showFrame(surface);
}

void Renderer::drawWhole(const DrawList& list, PixelSize surface, PixelRect viewport) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (list.batches.empty()) {
        damage_.forget();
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

/// Within an area of the stage, that area is cleared and drawn again alone.
void Renderer::drawStage(const DrawList& list, PixelSize surface, PixelRect viewport, const Rect* within) {
    const Matrix toSurface = aimStage(list.stageSize, viewport, surface.height);
    Rect area{0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)};
    // The stage's part that the whole pixels of the surface drawn again show: where the stage is shown
    // smaller than its size, a pixel at the area's edge also shows quads that lie beside the area.
    Rect reach;
    if (within != nullptr) {
        const Rect onSurface = toSurface.apply(*within);
        const double left = std::floor(onSurface.x);
        const double top = std::floor(onSurface.y);
        area = Rect{left, top, std::ceil(onSurface.right()) - left, std::ceil(onSurface.bottom()) - top}
                   .intersected(area);
        reach = toSurface.inverted().apply(area);
        setScissor(area, surface.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t at = 0; at < list.batches.size();) {
        if (list.batches[at].soft) {
            const auto end = static_cast<std::size_t>(
                std::find_if(list.batches.begin() + static_cast<std::ptrdiff_t>(at), list.batches.end(),
                             [](const DrawList::Batch& batch) { return !batch.soft; }) -
                list.batches.begin());
            drawSoft(list, {at, end}, toSurface, surface, viewport, area);
            aimStage(list.stageSize, viewport, surface.height);
            at = end;
            continue;
        }
        const DrawList::Batch& batch = list.batches[at++];
        const Rect scissor = toSurface.apply(batch.scissor).intersected(area);
        if (scissor.empty()) {
            continue;
        }
        setScissor(scissor, surface.height);
        if (within == nullptr) {
            drawBatch(batch);
        } else if (const std::vector<QuadRun> runs = quadsTouching(list, batch, reach); !runs.empty()) {
            drawBatch(batch, runs);
        }
    }
}

/// Soft batches only lay light over what stands, so that they can be drawn over nothing, small, and the
/// result laid over the frame: premultiplied blending gives the same sum either way.
void Renderer::drawSoft(const DrawList& list, BatchRange soft, const Matrix& toSurface, PixelSize surface,
                        PixelRect viewport, const Rect& area) {
    Rect bounds;
    for (std::size_t at = soft.first; at < soft.end; ++at) {
        const DrawList::Batch& batch = list.batches[at];
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const DrawList::Corners& c = list.quads[quad];
            const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
            const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
            const Rect drawn = toSurface.apply(Rect{left, top, right - left, bottom - top})
                                   .intersected(toSurface.apply(batch.scissor));
            bounds = bounds.empty() ? drawn : drawn.empty() ? bounds : bounds.united(drawn);
        }
    }
    const Rect shown = bounds.intersected(area);
    if (shown.empty()) {
        return;
    }

    constexpr int SHRINK = DrawList::SOFT_SHRINK;
    const auto shrunk = [](int length) { return (length + SHRINK - 1) / SHRINK; };
    // The stage fills the small picture, so that at its edges the enlarged light is clamped, not faded.
    const PixelSize small{shrunk(viewport.width), shrunk(viewport.height)};
    const PixelRect place{0, 0, small.width, small.height};
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    const Target& target = bandTarget(2, small);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const Matrix toSmall = aimStage(list.stageSize, place, small.height);
    for (std::size_t at = soft.first; at < soft.end; ++at) {
        // Out to whole small pixels, so that nothing at the scissor's edge is lost.
        const Rect scissor = toSmall.apply(list.batches[at].scissor);
        const double left = std::floor(scissor.x);
        const double top = std::floor(scissor.y);
        setScissor({left, top, std::ceil(scissor.right()) - left, std::ceil(scissor.bottom()) - top},
                   small.height);
        drawBatch(list.batches[at]);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, surface.width, surface.height);
    this->place({static_cast<double>(surface.width), static_cast<double>(surface.height)}, {1, 1, 0, 0});
    setScissor(shown, surface.height);
    const auto share = [](int length, int whole) { return static_cast<double>(length) / whole; };
    const DrawList::Corners over = sheet(
        {static_cast<double>(viewport.x), static_cast<double>(viewport.y),
         static_cast<double>(viewport.x + viewport.width), static_cast<double>(viewport.y + viewport.height)},
        {share(place.x, small.width), share(place.y, small.height), share(place.x + place.width, small.width),
         share(place.y + place.height, small.height)});
    glBufferData(GL_ARRAY_BUFFER, sizeof over, &over, GL_STREAM_DRAW);
    glUseProgram(pictureProgram_);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    setBlend(Blend::Normal);
    drawQuads(0, 1);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(DrawList::Corners)),
                 list.quads.data(), GL_STREAM_DRAW);
}

Matrix Renderer::aimStage(Size stage, PixelRect area, int surfaceHeight) const {
    glViewport(area.x, surfaceHeight - area.y - area.height, area.width, area.height);
    place(stage, {1, 1, 0, 0});
    return Matrix::placing({static_cast<double>(area.x), static_cast<double>(area.y)},
                           {area.width / stage.width, area.height / stage.height});
}

void Renderer::drawBands(const DrawList& list, PixelSize surface, PixelRect viewport,
                         const std::vector<Tile>& tiles) {
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    glDisable(GL_SCISSOR_TEST);
    const PixelSize shrunk{std::max(1, viewport.width / BAND_SHRINK),
                           std::max(1, viewport.height / BAND_SHRINK)};
    const PixelSize soft{std::max(1, shrunk.width / BAND_SOFTENING),
                         std::max(1, shrunk.height / BAND_SOFTENING)};
    const Target& small = bandTarget(0, shrunk);
    const Target& softened = bandTarget(1, soft);

    // The backdrop, small.
    glBindFramebuffer(GL_FRAMEBUFFER, small.framebuffer);
    glViewport(0, 0, shrunk.width, shrunk.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    place(list.stageSize, {1, 1, 0, 0});
    for (const DrawList::Batch& batch : list.backdrop) {
        drawBatch(batch);
    }

    // Smaller still, as the mean of each square.
    std::vector<DrawList::Corners> quads{sheet({0, 0, 1, 1}, {0, 0, 1, 1})};
    for (const auto& [area, across, down] : tiles) {
        // Each tile is the stage mirrored across the edge that it shares with the one nearer the stage.
        const auto share = [](int edge, int origin, int length, int offset) {
            const double along = static_cast<double>(edge - origin) / length - offset;
            return offset % 2 != 0 ? 1 - along : along;
        };
        const int right = area.x + area.width;
        const int bottom = area.y + area.height;
        quads.push_back(sheet({static_cast<double>(area.x), static_cast<double>(area.y),
                               static_cast<double>(right), static_cast<double>(bottom)},
                              {share(area.x, viewport.x, viewport.width, across),
                               share(area.y, viewport.y, viewport.height, down),
                               share(right, viewport.x, viewport.width, across),
                               share(bottom, viewport.y, viewport.height, down)}));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(DrawList::Corners)),
                 quads.data(), GL_STREAM_DRAW);
    setBlend(Blend::Opaque);
    glBindFramebuffer(GL_FRAMEBUFFER, softened.framebuffer);
    glViewport(0, 0, soft.width, soft.height);
    soften({1, 1}, shrunk, 1);
    glBindTexture(GL_TEXTURE_2D, small.texture);
    drawQuads(0, 1);

    // Stretched out over the bands.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, surface.width, surface.height);
    soften({static_cast<double>(surface.width), static_cast<double>(surface.height)}, soft, BAND_SMOOTHING);
    glBindTexture(GL_TEXTURE_2D, softened.texture);
    drawQuads(1, quads.size() - 1);
    veil(surface, viewport);
}

/// Readies the four taps for drawing into an area of size `area` from a picture of size `from`, `apart`
/// pixels of it from the middle.
void Renderer::soften(Size area, PixelSize from, float apart) const {
    glUseProgram(softenProgram_);
    glUniform2f(glGetUniformLocation(softenProgram_, "stageSize"), static_cast<float>(area.width),
                static_cast<float>(area.height));
    glUniform4f(glGetUniformLocation(softenProgram_, "placement"), 1, 1, 0, 0);
    glUniform2f(glGetUniformLocation(softenProgram_, "texel"), apart / static_cast<float>(from.width),
                apart / static_cast<float>(from.height));
}

const Renderer::Target& Renderer::bandTarget(std::size_t which, PixelSize size) {
    Target& target = bandTargets_.at(which);
    if (target.framebuffer != 0 && target.size.width == size.width && target.size.height == size.height) {
        return target;
    }
    if (target.framebuffer == 0) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.texture);
    }
    target.size = size;
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    return target;
}

void Renderer::drawBatch(const DrawList::Batch& batch) {
    drawBatch(batch, std::array{QuadRun{batch.firstQuad, batch.quadCount}});
}

void Renderer::drawBatch(const DrawList::Batch& batch, std::span<const QuadRun> runs) {
    glUseProgram(batch.page ? pictureProgram_ : plainProgram_);
    if (batch.page) {
        textures_.bind(batch.page);
    }
    setBlend(batch.blend);
    for (const QuadRun& run : runs) {
        drawQuads(run.first, run.count);
    }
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

bool Renderer::keepFrame(PixelSize surface) {
    if (frameSize_ == surface) {
        return frameBuffer_ != 0;
    }
    frameSize_ = surface;
    keptValid_ = false;
    damage_.forget();
    if (frameTexture_ == 0) {
        glGenTextures(1, &frameTexture_);
        glGenFramebuffers(1, &frameBuffer_);
    }
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.width, surface.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &frameBuffer_);
        glDeleteTextures(1, &frameTexture_);
        frameBuffer_ = 0;
        frameTexture_ = 0;
    }
    return complete;
}

/// Copies the kept frame, whose rows run from the bottom up as the frame buffer's do, over the whole surface.
void Renderer::showFrame(PixelSize surface) {
    const auto width = static_cast<float>(surface.width);
    const auto height = static_cast<float>(surface.height);
    constexpr std::array<float, 4> WHOLE{1, 1, 1, 1};
    const DrawList::Corners quad{DrawList::Vertex{0, 0, 0, 1, WHOLE},
                                 {width, 0, 1, 1, WHOLE},
                                 {0, height, 0, 0, WHOLE},
                                 {width, height, 1, 0, WHOLE}};
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, surface.width, surface.height);
    place({static_cast<double>(surface.width), static_cast<double>(surface.height)}, {1, 1, 0, 0});
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);
    glUseProgram(pictureProgram_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    setBlend(Blend::Opaque);
    drawQuads(0, 1);
}

void Renderer::freeUnusedTextures() {
    // Behind a still curtain no frame is drawn until the next screen's pictures are in.
    if (textures_.freeAllUnused()) {
        drawPlainPixel();
    }
}

void Renderer::drawPlainPixel() {
    // Before the programs, nothing has been drawn with a picture.
    if (plainProgram_ == 0) {
        return;
    }
    const DrawList::Corners quad = sheet({0, 0, 1, 1}, {0, 0, 1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, 1, 1);
    glScissor(0, 0, 1, 1);
    place({1, 1}, {1, 1, 0, 0});
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, &quad, GL_STREAM_DRAW);
    setBlend(Blend::Opaque);
    glUseProgram(plainProgram_);
    drawQuads(0, 1);
}

} // namespace lumora
