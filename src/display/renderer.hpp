#pragma once

#include "display/draw_list.hpp"
#include "display/driver_textures.hpp"
#include "display/frame_damage.hpp"
#include "platform/pixel_size.hpp"

#include <array>
#include <span>
#include <vector>

namespace lumora {

/// Draws a `DrawList` with OpenGL ES 2, one call to a batch. A context must be current for all its life.
///
/// The frame is drawn into a picture of its own that is kept, and then copied to the frame buffer: from one
/// frame to the next only the parts of the stage that changed are drawn again, which without a graphics card
/// spares most of the cost of a screen where little moves. Where most of it changes, the frame is drawn
/// straight to the frame buffer instead, and the copy is taken up again when the change narrows.
class Renderer {
public:
    enum class Frames {
        /// Kept from one to the next, and drawn again only where they differ.
        Kept,
        /// Drawn whole every time, as a program that keeps nothing does.
        Whole,
    };

    explicit Renderer(Frames frames = Frames::Kept);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills a frame buffer of size `surface`: the stage at `viewport`, and around it the stage's backdrop,
    /// mirrored out to the edges, softened and darkened.
    void draw(const DrawList& list, PixelSize surface, PixelRect viewport);
    /// Builds the shaders, which the first frame drawn of more than one colour would otherwise wait for.
    /// Throws `StartupError` when the driver refuses them.
    void prepare();
    /// Frees the textures of pages that are gone, evicted or released, as `draw` does first: between frames,
    /// to let go of a hidden screen's pictures before new ones are decoded. The spare goes too, and the
    /// driver is made to let go of their pixels there and then, as it otherwise would only at the next frame.
    void freeUnusedTextures();
    /// The pictures that it draws, to be handed to the driver ahead of their first draw.
    [[nodiscard]] DriverTextures& textures() { return textures_; }

private:
    using Name = unsigned int;

    struct Tile {
        PixelRect area;
        int across;
        int down;
    };
    [[nodiscard]] static std::vector<Tile> bandTiles(PixelSize surface, PixelRect viewport);
    /// Draws once in each way that frames are drawn.
    void rehearse();
    void drawWhole(const DrawList& list, PixelSize surface, PixelRect viewport);
    void drawStage(const DrawList& list, PixelSize surface, PixelRect viewport, const Rect* within = nullptr);
    /// The batches from `first` up to `end`.
    struct BatchRange {
        std::size_t first;
        std::size_t end;
    };
    /// The soft batches, drawn small and laid over the surface within `area`.
    void drawSoft(const DrawList& list, BatchRange soft, const Matrix& toSurface, PixelSize surface,
                  PixelRect viewport, const Rect& area);
    /// Sends the stage's quads to `area` of a surface `surfaceHeight` pixels high, and gives the matrix from
    /// the stage to that surface's pixels.
    Matrix aimStage(Size stage, PixelRect area, int surfaceHeight) const;
    void drawBands(const DrawList& list, PixelSize surface, PixelRect viewport,
                   const std::vector<Tile>& tiles);
    /// A picture of that size to draw into, kept from frame to frame.
    struct Target {
        Name framebuffer = 0;
        Name texture = 0;
        PixelSize size;
    };
    [[nodiscard]] const Target& bandTarget(std::size_t which, PixelSize size);
    void soften(Size area, PixelSize from, float apart) const;
    void drawBatch(const DrawList::Batch& batch);
    /// Only those runs of its quads.
    void drawBatch(const DrawList::Batch& batch, std::span<const QuadRun> runs);
    /// Where the quads go: a scale and an offset from stage pixels into an area of that size.
    void place(Size area, const std::array<double, 4>& placement) const;
    void veil(PixelSize surface, PixelRect viewport);

    /// Whether the kept frame is there, of that size; false when the driver cannot keep one.
    bool keepFrame(PixelSize surface);
    void showFrame(PixelSize surface);
    /// Without a graphics card the driver lets go of a deleted texture's pixels only when it next draws, the
    /// last drawing holding every picture that it read, through glFlush and glFinish alike, and a clear
    /// holding those of its last call: one pixel of the window is drawn plain, which every frame covers. The
    /// driver keeps what a drawing read until a later drawing takes that drawing's place, the first place
    /// free: a drawing begun while the one before it was still going takes a second place, and keeps its
    /// pictures until a later drawing takes that place again, whereas the pixel takes the first.
    void drawPlainPixel();

    Name plainProgram_ = 0;
    Name pictureProgram_ = 0;
    Name softenProgram_ = 0;
    /// The two of the bands, then the one of soft light.
    std::array<Target, 3> bandTargets_{};
    Name vertexBuffer_ = 0;
    Name indexBuffer_ = 0;
    DriverTextures textures_;
    Frames frames_;
    Name frameBuffer_ = 0;
    Name frameTexture_ = 0;
    PixelSize frameSize_{0, 0};
    /// The kept frame holds the frame last shown.
    bool keptValid_ = false;
    FrameDamage damage_;
};

} // namespace lumora
