#pragma once

#include "display/draw_list.hpp"
#include "display/frame_damage.hpp"
#include "platform/pixel_size.hpp"

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    /// Hands the page's waiting pixels to the driver now rather than at its first draw, and lets them go.
    void prepare(const std::shared_ptr<TexturePage>& page);
    /// Hands them over a band at a time instead, over the next calls of `feed`, so that no one frame pays
    /// for a whole picture; `done`, when given, is called from `feed` once they are all there, or once the
    /// page has gone or changed. A page drawn meanwhile takes the rest of its pixels at once: it is never
    /// drawn half handed over. Handed over again meanwhile, its new pixels take the place of those on their
    /// way, whose `done` is called then.
    void handOver(const std::shared_ptr<TexturePage>& page, std::function<void()> done);
    /// Hands over the next band of waiting pixels, about a megabyte: once each turn of the loop.
    void feed();
    /// The milliseconds spent handing pixels to the driver since the last call, for the frame log.
    [[nodiscard]] double takeUploadMs();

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
    /// A page's texture, and the size that it was last made, which need not be the page's; none before its
    /// first pixels.
    struct Held {
        Name name = 0;
        PixelSize size{0, 0};
    };
    void bind(const std::shared_ptr<TexturePage>& page);
    /// Into the texture bound, which is `held`.
    void upload(TexturePage& page, Held& held) const;
    [[nodiscard]] bool mipmapped(const TexturePage& page) const;
    void setSampling(bool mipmaps) const;

    /// A page's pixels on their way to the driver, a band at a time.
    struct Handing {
        std::weak_ptr<TexturePage> page;
        Bitmap pixels;
        /// Made ahead of time; empty where the driver is to make them.
        std::vector<Bitmap> levels;
        std::function<void()> done;
        /// What has been handed over: the rows of the picture, then its levels.
        int rows = 0;
        std::size_t levelsSent = 0;
    };
    /// Sends the job's next `budget` bytes, or all of it with none; true once it is all there.
    bool send(Handing& job, std::optional<std::size_t> budget);
    /// The page's job, of which there is at most one.
    [[nodiscard]] std::deque<Handing>::iterator jobOf(const std::shared_ptr<TexturePage>& page);
    /// The rest of the page's pixels, at once, where it is to be drawn before they have all come.
    void finishHanding(const std::shared_ptr<TexturePage>& page);
    /// With `keepSpare`, the texture of one picture let go of, without mip-maps, is kept a while for the next
    /// of its size. True when any went.
    bool freeTextures(bool keepSpare);
    /// Without a graphics card the driver lets go of a deleted texture's pixels only when it next draws, the
    /// last drawing holding every picture that it read, through glFlush and glFinish alike, and a clear
    /// holding those of its last call: one pixel of the window is drawn plain, which every frame covers. The
    /// driver's threads may leave an older drawing's pictures held a while longer, where that drawing was
    /// still going when the next began: it lets go of them when it next needs that drawing's place.
    void drawPlainPixel();
    /// Without a graphics card the driver fills a new texture with zeros, some milliseconds for a picture of
    /// the map: one let go of as the map scrolls takes the next that comes, in place of a new one.
    struct Spare {
        Name name = 0;
        PixelSize size{0, 0};
        int ticks = 0;
    };

    Name plainProgram_ = 0;
    Name pictureProgram_ = 0;
    Name softenProgram_ = 0;
    /// The two of the bands, then the one of soft light.
    std::array<Target, 3> bandTargets_{};
    Name vertexBuffer_ = 0;
    Name indexBuffer_ = 0;
    bool mipmapsAnySize_;
    mutable std::chrono::duration<double, std::milli> uploading_{};
    std::map<std::weak_ptr<TexturePage>, Held, std::owner_less<>> textures_;
    std::deque<Handing> handing_;
    std::optional<Spare> spare_;
    /// Of jobs finished within a draw, to be told at the next `feed`, outside it.
    std::vector<std::function<void()>> handed_;
    Frames frames_;
    Name frameBuffer_ = 0;
    Name frameTexture_ = 0;
    PixelSize frameSize_{0, 0};
    /// The kept frame holds the frame last shown.
    bool keptValid_ = false;
    FrameDamage damage_;
};

} // namespace lumora
