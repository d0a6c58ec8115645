#pragma once

#include "display/texture.hpp"
#include "platform/bitmap.hpp"
#include "platform/pixel_size.hpp"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// The driver's copy of each `TexturePage`, one texture to a page, made at its first draw or handed over
/// ahead of it, and freed once the page is gone, evicted or released. `handOver` sends one a band at a time
/// instead, so that no one frame pays for it whole. A context must be current for all its life.
class DriverTextures {
public:
    DriverTextures();
    ~DriverTextures();
    DriverTextures(const DriverTextures&) = delete;
    DriverTextures& operator=(const DriverTextures&) = delete;

    /// The driver makes mip-maps of pictures whose sides are not powers of two.
    [[nodiscard]] bool mipmapsAnySize() const { return mipmapsAnySize_; }
    /// Binds the page's texture, with all its pixels: those still on their way go at once.
    void bind(const std::shared_ptr<TexturePage>& page);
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
    /// Frees the textures of pages that are gone, evicted or released, but for the texture of one picture
    /// let go of, without mip-maps, which is kept a while for the next of its size. True when any went.
    bool freeUnused();
    /// The same, and the kept texture goes too. The driver keeps their pixels until it next draws: between
    /// frames, `Renderer::freeUnusedTextures` draws for it.
    bool freeAllUnused();
    /// The milliseconds spent handing pixels to the driver since the last call, for the frame log.
    [[nodiscard]] double takeUploadMs();

private:
    using Name = unsigned int;

    bool freeTextures(bool keepSpare);

    /// A page's texture, and the size that it was last made, which need not be the page's; none before its
    /// first pixels.
    struct Held {
        Name name = 0;
        PixelSize size{0, 0};
    };
    /// Into the texture bound, which is `held`.
    void upload(TexturePage& page, Held& held);
    [[nodiscard]] bool mipmapped(const TexturePage& page) const;
    static void setSampling(bool mipmaps);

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
    /// Without a graphics card the driver fills a new texture with zeros, some milliseconds for a picture of
    /// the map: one let go of as the map scrolls takes the next that comes, in place of a new one.
    struct Spare {
        Name name = 0;
        PixelSize size{0, 0};
        int ticks = 0;
    };

    bool mipmapsAnySize_;
    std::chrono::duration<double, std::milli> uploading_{};
    std::map<std::weak_ptr<TexturePage>, Held, std::owner_less<>> textures_;
    std::deque<Handing> handing_;
    std::optional<Spare> spare_;
    /// Of jobs finished within a draw, to be told at the next `feed`, outside it.
    std::vector<std::function<void()>> handed_;
};

} // namespace lumora
