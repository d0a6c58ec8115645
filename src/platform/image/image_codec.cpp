#include "platform/image/image_codec.hpp"

#include "platform/byte_order.hpp"
#include "platform/files.hpp"
#include "platform/image/surface.hpp"

#include <SDL_image.h>

namespace lumora {
namespace {

constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xFF\xD8";
// The library does not notice a file that breaks off: it reads on past a PNG, and fills a JPEG with grey.
constexpr std::string_view PNG_END{"\0\0\0\0IEND", 8};
constexpr std::string_view JPEG_END = "\xFF\xD9";

/// The library's set-up is not safe from two threads at once; a local static is.
void prepareCodecs() {
    [[maybe_unused]] static const int READY = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// 0 if the file breaks off.
std::uint64_t pngPixels(std::string_view bytes) {
    if (bytes.rfind(PNG_END) == std::string_view::npos) {
        return 0;
    }
    return bigEndian(bytes, PNG_START.size(), 4) * bigEndian(bytes, PNG_START.size() + 4, 4);
}

/// Walks the segments up to the one that starts the frame; 0 if the file breaks off.
std::uint64_t jpegPixels(std::string_view bytes) {
    constexpr std::uint64_t MARK = 0xFF;
    constexpr std::size_t HEIGHT_OFFSET = 5;
    constexpr std::size_t WIDTH_OFFSET = 7;

    for (std::size_t at = JPEG_START.size(); byteAt(bytes, at) == MARK;) {
        const auto kind = byteAt(bytes, at + 1);
        const bool isTable = kind == 0xC4 || kind == 0xCC || kind == 0xDB || kind == 0xDD;
        const bool isNote = (kind >= 0xE0 && kind <= 0xEF) || kind == 0xFE;
        if (kind == MARK) {
            ++at;
        } else if (isTable || isNote) {
            at += 2 + bigEndian(bytes, at + 2, 2);
        } else {
            const bool isFrame = kind >= 0xC0 && kind <= 0xCF;
            const bool ends = bytes.find(JPEG_END, at) != std::string_view::npos;
            return isFrame && ends
                       ? bigEndian(bytes, at + HEIGHT_OFFSET, 2) * bigEndian(bytes, at + WIDTH_OFFSET, 2)
                       : 0;
        }
    }
    return 0;
}

std::size_t appendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(bytes), size * count);
    return count;
}

Sint64 tellEndOfString(SDL_RWops* stream, Sint64 /*offset*/, int /*whence*/) {
    return std::ssize(*static_cast<std::string*>(stream->hidden.unknown.data1));
}

Surface decodeSurface(std::string_view bytes, std::int64_t maxPixels) {
    const bool png = bytes.starts_with(PNG_START);
    if (!png && !bytes.starts_with(JPEG_START)) {
        return nullptr;
    }
    const auto pixels = png ? pngPixels(bytes) : jpegPixels(bytes);
    if (pixels == 0 || pixels > static_cast<std::uint64_t>(maxPixels)) {
        return nullptr;
    }

    prepareCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    Surface surface(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

std::optional<Bitmap> bitmapOf(const Surface& surface) {
    Bitmap bitmap = surface ? toBitmap(*surface) : Bitmap();
    return bitmap.empty() ? std::nullopt : std::optional(std::move(bitmap));
}

} // namespace

std::optional<Bitmap> decodeImage(std::string_view bytes, std::int64_t maxPixels) {
    return bitmapOf(decodeSurface(bytes, maxPixels));
}

std::optional<Bitmap> loadImage(const std::filesystem::path& file, std::int64_t maxPixels) {
    // The file is let go before the pixels are converted, so that the two are never held at once.
    const Surface surface = decodeSurface(readFile(file).value_or(""), maxPixels);
    return bitmapOf(surface);
}

std::string encodePng(const Bitmap& bitmap) {
    prepareCodecs();
    std::string bytes;
    SDL_RWops stream{.seek = &tellEndOfString, .write = &appendToString};
    stream.hidden.unknown.data1 = &bytes;
    const Surface surface = bitmap.empty() ? nullptr : toSurface(bitmap);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        bytes.clear();
    }
    return bytes;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto bytes = encodePng(bitmap);
    return !bytes.empty() && writeFile(file, bytes);
}

} // namespace lumora
