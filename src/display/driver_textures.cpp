/*
 * Copies the pixels of pages into OpenGL ES textures and frees those textures again. Pixels take
 * one of two ways: `bind` and `prepare` upload what waits in a page at once, while `handOver`
 * queues a job from which `feed` sends a band at a time. Both ways fill the entries of
 * `textures_`, whose weak keys let an entry outlast its page until `freeTextures` sweeps it.
 * `bind` finishes a queued job before it uploads anything newer, so later patches land on top. The
 * callbacks of jobs gather in `handed_` and run at the end of `feed`, not in the middle of a draw.
 */
#include "display/driver_textures.hpp"

#include "platform/image/bitmap_ops.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

namespace lumora {
namespace {

// glGetString gives null when it fails, as it does without a current context. That counts as
// lacking the extension, since a string_view must not be built from null.
bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all != nullptr && std::string_view(all).find(name) != std::string_view::npos;
}

} // namespace

DriverTextures::DriverTextures() : mipmapsAnySize_(hasExtension("GL_OES_texture_npot")) {}

// The spare's name has left `textures_` by the time it is stored in `spare_`, so no name is
// deleted twice here.
DriverTextures::~DriverTextures() {
    if (spare_) {
        glDeleteTextures(1, &spare_->name);
    }
    for (const auto& [page, held] : textures_) {
        glDeleteTextures(1, &held.name);
    }
}

bool DriverTextures::freeUnused() {
    return freeTextures(true);
}

bool DriverTextures::freeAllUnused() {
    return freeTextures(false);
}

// The predicate also disposes of the texture: by the time an entry is erased, its name has either
// moved to `spare_` or been deleted. An entry that became the spare counts as freed too.
bool DriverTextures::freeTextures(bool keepSpare) {
    const std::size_t before = textures_.size();
    std::erase_if(textures_, [this, keepSpare](const auto& entry) {
        const std::shared_ptr<TexturePage> page = entry.first.lock();
        const bool unused = !page || page->evicted() || page->released();
        const Held& held = entry.second;
        // Only one texture is kept, the first that fits. It must have storage, hence the width
        // check, and no mip-maps, because `send` reuses it with its sampling as it stands.
        if (unused && keepSpare && !spare_ && page && page->released() && !mipmapped(*page) &&
            held.size.width > 0) {
            spare_ = Spare{.name = held.name, .size = held.size};
        } else if (unused) {
            glDeleteTextures(1, &held.name);
        }
        return unused;
    });
    bool freed = textures_.size() != before;
    if (!keepSpare && spare_) {
        glDeleteTextures(1, &spare_->name);
        spare_.reset();
        freed = true;
    }
    return freed;
}

// The upload goes through `bind`, so the texture of a fresh page is left bound afterwards.
void DriverTextures::prepare(const std::shared_ptr<TexturePage>& page) {
    if (page->fresh()) {
        bind(page);
    }
}

void DriverTextures::bind(const std::shared_ptr<TexturePage>& page) {
    const auto [entry, isNew] = textures_.try_emplace(page);
    if (isNew) {
        glGenTextures(1, &entry->second.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    // The entry above already exists when the job is finished, so `send` finds it and fills this
    // very texture instead of taking the spare. References into a std::map stay valid meanwhile.
    if (!handing_.empty()) {
        finishHanding(page);
    }
    upload(*page, entry->second);
}

void DriverTextures::handOver(const std::shared_ptr<TexturePage>& page, std::function<void()> done) {
    // The job owns these pixels from here on. Whatever `upload` later finds waiting in the page
    // has therefore come after them.
    std::optional<Bitmap> pixels = page->takePending();
    if (!pixels) {
        // Only patches, or nothing: small enough to go at once.
        prepare(page);
        if (done) {
            handed_.push_back(std::move(done));
        }
        return;
    }
    Handing job{
        .page = page, .pixels = std::move(*pixels), .levels = page->takeMipmaps(), .done = std::move(done)};
    // Pixels that these replace are not to be drawn, nor to take the patches that come after these.
    if (const auto before = jobOf(page); before != handing_.end()) {
        // The callback is saved before the job is overwritten. The new job keeps the old one's
        // place in the queue but starts at row 0, so `send` makes the storage anew at the new
        // size.
        if (before->done) {
            handed_.push_back(std::move(before->done));
        }
        *before = std::move(job);
    } else {
        handing_.push_back(std::move(job));
    }
}

void DriverTextures::feed() {
    // About a millisecond's copying without a graphics card, and a quarter of a picture of the map.
    constexpr std::size_t BAND_BYTES = std::size_t{1} << 20;
    // Long enough for the next picture of a scrolling map to be read, short enough not to hold a picture's
    // memory for nothing.
    constexpr int SPARE_TICKS = 120;
    // The count rises once a call, so an unused spare goes at the 121st call after it was kept.
    if (spare_ && ++spare_->ticks > SPARE_TICKS) {
        glDeleteTextures(1, &spare_->name);
        spare_.reset();
    }
    std::size_t budget = BAND_BYTES;
    while (!handing_.empty() && budget > 0) {
        const std::size_t before = budget;
        Handing& job = handing_.front();
        if (send(job, budget)) {
            if (job.done) {
                handed_.push_back(std::move(job.done));
            }
            handing_.pop_front();
        }
        budget = before == budget ? 0 : budget;
    }
    // The list is emptied before any callback runs. A callback may thus call `handOver`, which can
    // add to `handed_`, without disturbing this loop; what it adds waits for the next call.
    for (const std::function<void()>& done : std::exchange(handed_, {})) {
        done();
    }
}

std::deque<DriverTextures::Handing>::iterator
DriverTextures::jobOf(const std::shared_ptr<TexturePage>& page) {
    // Neither pointer orders before the other when both share one owner. This is the comparison
    // that `textures_` uses, and it also works on a job whose page is already gone, without
    // locking it.
    return std::ranges::find_if(handing_, [&page](const Handing& each) {
        return !each.page.owner_before(page) && !page.owner_before(each.page);
    });
}

// With no budget, `send` either sends everything or drops the job, so its result needs no check
// and the job can go. The callback is only queued, as this runs within `bind`.
void DriverTextures::finishHanding(const std::shared_ptr<TexturePage>& page) {
    if (const auto job = jobOf(page); job != handing_.end()) {
        send(*job, std::nullopt);
        if (job->done) {
            handed_.push_back(std::move(job->done));
        }
        handing_.erase(job);
    }
}

bool DriverTextures::send(Handing& job, std::optional<std::size_t> budget) {
    const std::shared_ptr<TexturePage> page = job.page.lock();
    // Let go of since: nothing of these is to be drawn. Pixels that came since, whole or in patches, go
    // over these once they are all there.
    if (!page || page->evicted() || page->released()) {
        // True takes the job off the queue, and its callback is still called.
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool mipmaps = mipmapped(*page);
    const int width = job.pixels.width();
    const int height = job.pixels.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Bitmap::CHANNELS;
    const auto [entry, isNew] = textures_.try_emplace(page);
    Held& held = entry->second;
    // The spare serves only a page that has no texture yet, at the very start of its job and at
    // exactly its size. Its storage and linear sampling are then right already, and its old pixels
    // are overwritten row by row.
    const bool reused =
        isNew && job.rows == 0 && !mipmaps && spare_ && spare_->size == PixelSize{width, height};
    if (reused) {
        held = {.name = std::exchange(spare_, std::nullopt)->name, .size = {width, height}};
    } else if (isNew) {
        glGenTextures(1, &held.name);
    }
    glBindTexture(GL_TEXTURE_2D, held.name);
    // Storage is made once, with the first band and without pixels; later bands fill it in place.
    if (job.rows == 0 && !reused) {
        setSampling(mipmaps);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        held.size = {width, height};
    }
    // The budget is unsigned, so it stops at 0 rather than wrapping round when a level is larger
    // than what is left.
    const auto spend = [&budget](std::size_t bytes) {
        if (budget) {
            *budget -= std::min(*budget, bytes);
        }
    };
    if (job.rows < height) {
        // At least one row goes, even if it is larger than the budget, so that a job always moves
        // on. With 1048576 bytes left and a picture 2048 wide at 4 bytes a pixel, a row is 8192
        // bytes and 128 rows go.
        const int rows = budget ? std::clamp(static_cast<int>(*budget / rowBytes), 1, height - job.rows)
                                : height - job.rows;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, job.rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        job.pixels.bytes().data() + job.rows * rowBytes);
        job.rows += rows;
        spend(rows * rowBytes);
    }
    // Levels follow only when all rows are there. Each goes whole, so the last one sent may
    // overrun the budget.
    while (job.rows == height && mipmaps && job.levelsSent < job.levels.size() && (!budget || *budget > 0)) {
        const Bitmap& level = job.levels[job.levelsSent++];
        // `levelsSent` has already been raised, so `levels[0]` goes to level 1; level 0 is the
        // picture itself.
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(job.levelsSent), GL_RGBA, level.width(),
                     level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, level.bytes().data());
        spend(level.bytes().size());
    }
    const bool sent = job.rows == height && (!mipmaps || job.levelsSent == job.levels.size());
    // This has to wait for the last row, as the driver derives the levels from the whole of level
    // 0.
    if (sent && mipmaps && job.levels.empty()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    if (sent) {
        // Patches that came meanwhile lie over these pixels.
        upload(*page, held);
    }
    uploading_ += std::chrono::steady_clock::now() - start;
    return sent;
}

// Plain OpenGL ES 2 allows mip-maps only where both sides are powers of two: 256 by 128 passes,
// while 300 by 128 needs the extension.
bool DriverTextures::mipmapped(const TexturePage& page) const {
    const bool powerOfTwo = std::has_single_bit(static_cast<unsigned>(page.width())) &&
                            std::has_single_bit(static_cast<unsigned>(page.height()));
    return page.options().mipmaps && (powerOfTwo || mipmapsAnySize_);
}

// The default filter for shrinking reads mip-maps, and a texture without them would then sample as
// black. Clamping is likewise required in plain OpenGL ES 2 for sides that are not powers of two.
void DriverTextures::setSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// Taking empties the page, so binding it again without new pixels returns early. The texture must
// be bound already, as the calls below name only the target.
void DriverTextures::upload(TexturePage& page, Held& held) {
    const std::optional<Bitmap> whole = page.takePending();
    std::vector<Bitmap> levels = page.takeMipmaps();
    const std::vector<TexturePage::Patch> patches = page.takePatches();
    if (!whole && patches.empty()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();

    const bool mipmaps = mipmapped(page);
    // A picture made by the game itself, such as a soft shape, comes without its levels; they are halved here
    // as a loaded picture's are. Without a graphics card the driver's first making of levels costs a tenth of
    // a second, which would fall on whichever frame first shows such a picture.
    if (mipmaps && whole && patches.empty() && levels.empty()) {
        levels = mipmapsOf(*whole);
    }
    setSampling(mipmaps);

    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, whole->width(), whole->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     whole->bytes().data());
        held.size = {whole->width(), whole->height()};
    }
    // Patches go after the whole picture, which would otherwise overwrite them.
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
    // Patches alter level 0, so levels that came with the picture no longer match it and are made
    // again.
    if (mipmaps && !madeAhead) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    uploading_ += std::chrono::steady_clock::now() - start;
}

double DriverTextures::takeUploadMs() {
    return std::exchange(uploading_, {}).count();
}

} // namespace lumora
