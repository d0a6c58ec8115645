/*
 * Runs the loading queue: a worker turns each file into a `Decoded`, and a callback hands the
 * result to the texture store, the picture stream or the sound bank. `loadNext` is called after
 * each enqueue and each finished file, and starts at most one file per call. Packed atlases and
 * the spare regions of cut ones get a page without pixels at first; the unpacker set in the
 * constructor fills it later from the same file. Failures travel as empty results, since the
 * workers' functions catch standard exceptions, and are reported from the callback.
 */
#include "resources/loading/asset_store.hpp"

#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/workers.hpp"
#include "resources/catalogue/look.hpp"
#include "resources/images/sheet_cut.hpp"

#include <algorithm>

namespace lumora {
namespace {

/// Each side of a streamed picture's preview, against the picture's.
constexpr int PREVIEW_DIVISOR = 8;

} // namespace

/// What a worker makes of a file; empty where it failed.
struct AssetStore::Decoded {
    // Empty for a sound and for a picture that failed to decode; `keep` tells success by this and
    // by `sound`.
    std::optional<Bitmap> pixels;
    std::string description;
    std::shared_ptr<const AudioClip> sound;
    /// Of an atlas; looked for here, off the main thread, since trimming reads every pixel.
    std::optional<std::vector<AtlasRegion>> regions = {};
    /// Made here too, for the same reason.
    std::vector<Bitmap> mipmaps = {};
    TexturePage::Opacity opacity = {};
    /// Of a cut atlas: the regions left out, on the whole sheet of that size.
    std::vector<AtlasRegion> left = {};
    // Differs from the size of `pixels`, which hold the smaller cut sheet; the regions left out
    // need this one for their page.
    PixelSize sheet = {};

    /// The pixels of a packed atlas, made when they are first asked for.
    static Decoded unpacked(const std::filesystem::path& file, bool mipmaps) {
        try {
            Decoded decoded{loadImage(file)};
            if (mipmaps && decoded.pixels) {
                decoded.mipmaps = mipmapsOf(*decoded.pixels);
            }
            // Measured while the pixels are still here, since the callback moves them into the
            // page.
            if (decoded.pixels) {
                decoded.opacity = TexturePage::Opacity::of(*decoded.pixels);
            }
            return decoded;
        } catch (const std::exception&) {
            // An empty result still reaches the callback, which logs it and leaves the page as it
            // is.
            return {};
        }
    }

    /// An atlas of which only the regions whose names begin with one of `kept` are wanted, when there are
    /// any, cut out of it as its rows are decoded: the whole sheet is never held, but for a bit of each of
    /// its pixels for trimming. Nothing when that cannot be done, so that it is read whole.
    static std::optional<Decoded> cut(const std::string& file, std::string description,
                                      const std::vector<std::string>& kept) {
        const auto wanted = [&kept](std::string_view name) {
            // A prefix is enough: "boss1" would also take "boss1_eye" and "boss12".
            return std::ranges::any_of(kept,
                                       [name](const std::string& start) { return name.starts_with(start); });
        };
        auto regions = parseAtlas(description);
        if (!regions) {
            return std::nullopt;
        }
        std::optional<SheetCutter> cutter;
        std::optional<SheetCoverage> coverage;
        // Both helpers need the sheet's size, so they are made in the first callback, before any
        // row arrives. Its answer is false when no region is wanted, which ends the cut and leaves
        // the sheet to be read whole.
        const bool read = decodePngRows(
            file,
            [&](int width, int height) {
                cutter.emplace(PixelSize{width, height}, *regions, wanted);
                coverage.emplace(width, height);
                return !cutter->empty();
            },
            [&](int y, std::span<const std::uint8_t> pixels) {
                // Coverage is recorded for every row passed in, including those outside the wanted
                // regions, because the regions left out are trimmed as well.
                coverage->addRow(y, pixels);
                cutter->addRow(y, pixels);
            });
        if (!read) {
            return std::nullopt;
        }
        // Trimming comes before `finish`, which takes the regions over and splits them into those
        // kept and those left.
        trimRegions(*regions, *coverage);
        CutSheet sheetCut = cutter->finish(std::move(*regions));
        Decoded decoded{std::move(sheetCut.pixels), std::move(description)};
        decoded.regions = std::move(sheetCut.kept);
        decoded.left = std::move(sheetCut.left);
        decoded.sheet = {coverage->width(), coverage->height()};
        return decoded;
    }

    static Decoded from(const AssetFile& file, const std::filesystem::path& folder, Audio& audio) {
        try {
            if (file.isSound()) {
                const bool music = file.kind == AssetFile::Kind::Music;
                return {.sound =
                            audio.load(folder / file.path(), music ? AudioKind::Music : AudioKind::Effect)};
            }
            // Returns before the steps for descriptions, mipmaps and opacity: a preview stands in
            // for the picture and needs none of them.
            if (file.streamed) {
                return {loadPreview(folder / file.path(), PREVIEW_DIVISOR)};
            }
            const auto description = file.descriptionPath();
            std::string text = description ? readFile(folder / *description).value_or("") : "";
            // A halved sheet needs all its pixels for the halving, and a packed one keeps no
            // pixels now, so neither is cut.
            const bool cut =
                file.kind == AssetFile::Kind::Atlas && !file.kept.empty() && !file.halved && !file.packed;
            std::optional<Decoded> decoded;
            if (cut) {
                // The description is passed as a copy, because the whole read below still needs it
                // if the cut gives nothing.
                decoded = Decoded::cut(readFile(folder / file.path()).value_or(""), text, file.kept);
            }
            if (!decoded) {
                // A packed atlas is decoded all the same, to be checked and measured, and its pixels let go
                // of.
                decoded = Decoded{loadImage(folder / file.path()), std::move(text)};
            }
            // Halved before the mipmaps and opacity are made, so that both describe the pixels
            // that will be shown.
            if (file.halved && decoded->pixels) {
                decoded->pixels = halved(*decoded->pixels);
            }
            // A cut atlas already has its regions, trimmed on the whole sheet. If the description
            // does not parse, they stay empty and `keep` rejects the atlas.
            if (file.kind == AssetFile::Kind::Atlas && decoded->pixels && !decoded->regions) {
                decoded->regions = parseAtlas(decoded->description);
                if (decoded->regions) {
                    trimRegions(*decoded->regions, *decoded->pixels);
                }
            }
            // For a packed atlas, mipmaps and opacity would be thrown away with the pixels;
            // `unpacked` makes them when they are needed.
            if (file.options.mipmaps && !file.packed && decoded->pixels) {
                decoded->mipmaps = mipmapsOf(*decoded->pixels);
            }
            if (!file.packed && decoded->pixels) {
                decoded->opacity = TexturePage::Opacity::of(*decoded->pixels);
            }
            return std::move(*decoded);
        } catch (const std::exception&) {
            // Even with no memory left the answer must come, or the curtain would stay for good.
            return {};
        }
    }
};

AssetStore::AssetStore(std::filesystem::path folder, Workers& workers, Audio& audio, Log& log)
    : folder_(std::move(folder)),
      workers_(workers),
      audio_(audio),
      log_(log),
      pictures_(workers,
                [folder = folder_](const std::string& name) {
                    // The folder is captured by value, so the reader does not reach into this
                    // object from a worker's thread.
                    return loadImage(folder /
                                     AssetFile{.kind = AssetFile::Kind::Scenery, .name = name}.path());
                }),
      sounds_(log) {
    textures_.setUnpacker([this](const std::shared_ptr<TexturePage>& page, std::filesystem::path file) {
        workers_.run(
            lifetime_,
            [file = std::move(file), mipmaps = page->options().mipmaps] {
                return Decoded::unpacked(file, mipmaps);
            },
            [this, page = std::weak_ptr(page)](Decoded decoded) {
                const auto kept = page.lock();
                // The page may have gone or been evicted while its file was decoded; the pixels
                // are then dropped without a report.
                if (!kept || kept->evicted()) {
                    return;
                }
                if (!decoded.pixels) {
                    log_.warning("ERROR! Assets, a picture that was read whole at first no longer decodes");
                    return;
                }
                // Its regions lie where the file read first had them: another picture would show in pieces.
                if (decoded.pixels->width() != kept->width() || decoded.pixels->height() != kept->height()) {
                    log_.warning("ERROR! Assets, a picture on the disk changed its size since it was read");
                    return;
                }
                // Pixels and mipmaps are both in place before the signal, so a renderer that hears
                // it finds the page complete.
                kept->upload(std::move(*decoded.pixels), std::move(decoded.opacity));
                kept->setMipmaps(std::move(decoded.mipmaps));
                pictureUnpacked.emit(kept);
            });
    });
}

void AssetStore::enqueue(AssetFile file) {
    // The file must be in the queue before `loadNext` looks at it. If both places are taken, it
    // waits until a finished file calls `loadNext` again.
    queue_.push_back(std::move(file));
    loadNext();
}

Bitmap AssetStore::loadPicture(std::string_view name) const {
    // The default kind is a plain picture, so the path ends in png.
    auto pixels = loadImage(folder_ / AssetFile{.name = std::string(name)}.path());
    if (!pixels) {
        log_.missing("WARNING! Assets, picture '{}' not found!", name);
    }
    return std::move(pixels).value_or(Bitmap());
}

std::function<Bitmap(const std::string&)> AssetStore::pictureReader() const {
    return [folder = folder_](const std::string& name) {
        return loadImage(folder / AssetFile{.name = name}.path()).value_or(Bitmap());
    };
}

void AssetStore::loadNext() {
    // While a picture is read, a sound further on may be.
    const auto next = std::ranges::find_if(
        queue_, [this](const AssetFile& file) { return file.isSound() || !readingPicture_; });
    if (next == queue_.end() || loading_ >= FILES_AT_A_TIME) {
        return;
    }
    // Moved out before the erase, which invalidates the iterator. The worker and the callback each
    // get their own copy.
    const AssetFile file = std::move(*next);
    queue_.erase(next);
    ++loading_;
    readingPicture_ |= !file.isSound();
    workers_.run(
        lifetime_, [file, folder = folder_, &audio = audio_] { return Decoded::from(file, folder, audio); },
        [this, file](Decoded decoded) {
            --loading_;
            // A finished picture clears the flag; a finished sound leaves it, since a picture may
            // still be in progress.
            readingPicture_ &= file.isSound();
            bool kept = false;
            try {
                // Runs before the next file starts, so listeners to `pictureKept` are called
                // before another picture is read.
                kept = keep(file, std::move(decoded));
            } catch (...) {
                // A throw from `keep` or a listener must not stall the queue: the next file starts
                // first, then the exception goes on.
                loadNext();
                throw;
            }
            // Started before the failure is announced, so that a waiting file that can start
            // already keeps `idle` from being true for the listeners.
            loadNext();
            if (!kept) {
                const auto description = file.descriptionPath();
                log_.warning("ERROR! Assets, {}{} is missing or damaged", file.path(),
                             description ? " or " + *description : "");
                failed.emit(file);
            }
        });
}

bool AssetStore::keep(const AssetFile& file, Decoded decoded) {
    if (decoded.sound) {
        sounds_.add(file.name, std::move(decoded.sound));
        return true;
    }
    // Covers a sound that did not load as well, since it has no pixels either.
    if (!decoded.pixels) {
        return false;
    }
    if (file.streamed) {
        keepStreamed(file, std::move(*decoded.pixels));
        return true;
    }
    if (file.packed) {
        return keepPacked(file, std::move(decoded));
    }
    const Texture texture =
        Texture::fromBitmap(std::move(*decoded.pixels), file.options, std::move(decoded.opacity));
    // Set before the signal, so that a renderer taking the pixels at once finds the mipmaps with
    // them.
    texture.page()->setMipmaps(std::move(decoded.mipmaps));
    pictureKept.emit(texture.page());
    if (file.kind == AssetFile::Kind::Font) {
        // The description measures the sheet as it is on the disk.
        const double describedScale = file.options.scale * (file.halved ? 2 : 1);
        Font font = BitmapFont::parse(decoded.description, texture, describedScale);
        // Noted before the font is moved away, since the pointer is null afterwards.
        const bool parsed = font != nullptr;
        if (file.name == assets::PLAIN_FONT) {
            textures_.setPlainFont(std::move(font));
        } else {
            textures_.setFont(std::move(font));
        }
        return parsed;
    }
    // A plain picture gets an empty list, which is a value, and is added whole. An atlas whose
    // description did not parse gets no value, is not added, and counts as failed.
    const auto regions =
        file.kind == AssetFile::Kind::Atlas ? std::move(decoded.regions) : std::vector<AtlasRegion>();
    if (regions) {
        textures_.add(file.name, texture, *regions);
    }
    // The page has the whole sheet's size but no pixels: the regions left out keep their places on
    // that sheet, and unpacking reads the file at full size.
    if (regions && !decoded.left.empty()) {
        textures_.addSpare(file.name, Texture(std::make_shared<TexturePage>(decoded.sheet, file.options)),
                           decoded.left, folder_ / file.path());
    }
    return regions.has_value();
}

// Needs `pixels` to be present, which `keep` has checked.
bool AssetStore::keepPacked(const AssetFile& file, Decoded decoded) {
    if (file.kind != AssetFile::Kind::Atlas || !decoded.regions) {
        return false;
    }
    // The size is taken before the pixels are freed. Unpacking later compares the file against it.
    const PixelSize size{decoded.pixels->width(), decoded.pixels->height()};
    decoded.pixels.reset();
    textures_.addPacked(file.name, Texture(std::make_shared<TexturePage>(size, file.options)),
                        *decoded.regions, folder_ / file.path());
    return true;
}

void AssetStore::keepStreamed(const AssetFile& file, Bitmap preview) {
    // A preview 256 pixels wide gives a page of 2048, the picture's own size, rounded to a
    // multiple of the divisor.
    const PixelSize size{preview.width() * PREVIEW_DIVISOR, preview.height() * PREVIEW_DIVISOR};
    const auto page = std::make_shared<TexturePage>(size, file.options);
    // The texture store and the picture stream share this one page, so pixels that reach it show
    // through textures already handed out.
    textures_.add(file.name, Texture(page));
    TexturePage::Options previewOptions = file.options;
    // The scale shrinks with the pixels, so the preview covers the same design size: 256 pixels at
    // 0.125 span 2048 units, as 2048 pixels at 1 do.
    previewOptions.scale /= PREVIEW_DIVISOR;
    pictures_.add(file.name, page, Texture::fromBitmap(std::move(preview), previewOptions));
}

} // namespace lumora
