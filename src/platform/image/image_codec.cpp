#include "platform/image/image_codec.hpp"

#include "platform/byte_order.hpp"
#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/surface.hpp"

#include <SDL_image.h>
#include <jpeglib.h>

// After the library's own header, which it needs.
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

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

void premultiply(std::span<std::uint8_t> bytes) {
    constexpr unsigned OPAQUE = Bitmap::OPAQUE;
    constexpr int ALPHA = Bitmap::ALPHA;
    for (std::uint8_t* pixel = bytes.data(); pixel != bytes.data() + bytes.size();
         pixel += Bitmap::CHANNELS) {
        const unsigned alpha = pixel[ALPHA];
        for (int channel = 0; alpha != OPAQUE && channel < ALPHA; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + OPAQUE / 2) / OPAQUE);
        }
    }
}

/// Straight into the bitmap that is uploaded: no picture of the library's own, and no converted copy.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.bytes().data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    premultiply(bitmap.bytes());
    return bitmap;
}

/// The library's own reader of a PNG in memory, row by row. It leaves by a long jump on any fault, back to
/// where `read` began, and no frame between holds an object with a destructor.
struct PngRowReader {
    enum class Result { READ, FAILED, NOT_PLAIN };

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view bytes;
    std::size_t at = 0;

    explicit PngRowReader(std::string_view file) : bytes(file) {
        // A fault is answered by the jump alone, and a warning not at all: the caller tells what failed.
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        info = png != nullptr ? png_create_info_struct(png) : nullptr;
    }
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;
    ~PngRowReader() { png_destroy_read_struct(&png, &info, nullptr); }

    static void take(png_structp png, png_bytep into, png_size_t count) {
        auto& reader = *static_cast<PngRowReader*>(png_get_io_ptr(png));
        if (count > reader.bytes.size() - reader.at) {
            png_error(png, "the file breaks off");
        }
        std::copy_n(reader.bytes.data() + reader.at, count, into);
        reader.at += count;
    }

    /// Eight bits a channel, red, green and blue with or without alpha, in one pass, in colours taken as
    /// they stand: what `decodePng` would hand over unchanged, but for the alpha that is added.
    [[nodiscard]] bool plain() const {
        const auto type = png_get_color_type(png, info);
        const bool colours = type == PNG_COLOR_TYPE_RGB_ALPHA ||
                             (type == PNG_COLOR_TYPE_RGB && png_get_valid(png, info, PNG_INFO_tRNS) == 0);
        const bool asTheyStand =
            png_get_valid(png, info, PNG_INFO_gAMA) == 0 || png_get_valid(png, info, PNG_INFO_sRGB) != 0;
        return colours && asTheyStand && png_get_bit_depth(png, info) == 8 &&
               png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
    }

    /// `row` is the caller's, so that nothing here has a destructor for the jump to pass over.
    Result read(std::vector<std::uint8_t>& row, const std::function<bool(int, int)>& size,
                const std::function<void(int, std::span<const std::uint8_t>)>& each) {
        if (png == nullptr || info == nullptr) {
            return Result::FAILED;
        }
        if (setjmp(png_jmpbuf(png)) != 0) {
            return Result::FAILED;
        }
        png_set_read_fn(png, this, &PngRowReader::take);
        png_read_info(png, info);
        if (!plain()) {
            return Result::NOT_PLAIN;
        }
        const auto width = static_cast<int>(png_get_image_width(png, info));
        const auto height = static_cast<int>(png_get_image_height(png, info));
        if (!size(width, height)) {
            return Result::FAILED;
        }
        png_set_add_alpha(png, Bitmap::OPAQUE, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        row.resize(static_cast<std::size_t>(width) * Bitmap::CHANNELS);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
            premultiply(row);
            each(y, row);
        }
        png_read_end(png, nullptr);
        return Result::READ;
    }
};

/// The library leaves by a long jump on any fault, past the frames between; none of them holds an object
/// with a destructor. The reader finds itself again through the library's own pointer for its caller.
struct JpegReader {
    /// A progressive picture's encoder writes about ten; each one more costs a pass over the whole picture.
    static constexpr int MAX_SCANS = 100;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf fault{};

    JpegReader() {
        info.err = jpeg_std_error(&errors);
        info.client_data = this;
        errors.error_exit = [](j_common_ptr common) { fail(common); };
        // A scan that breaks off is only a warning to the library, which would fill the rest with grey.
        errors.emit_message = [](j_common_ptr common, int level) {
            const int code = common->err->msg_code;
            if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF)) {
                fail(common);
            }
        };
        progress.progress_monitor = [](j_common_ptr common) {
            if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > MAX_SCANS) {
                fail(common);
            }
        };
    }
    [[noreturn]] static void fail(j_common_ptr common) {
        std::longjmp(static_cast<JpegReader*>(common->client_data)->fault, 1);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    /// With each side cut to 1 / `divisor` of itself as the picture is decoded.
    bool start(std::string_view bytes, int divisor) {
        if (setjmp(fault) != 0) {
            return false;
        }
        jpeg_create_decompress(&info);
        info.progress = &progress;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_RGBA;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(divisor);
        jpeg_start_decompress(&info);
        return true;
    }

    bool read(std::uint8_t* pixels) {
        if (setjmp(fault) != 0) {
            return false;
        }
        const std::size_t rowBytes = std::size_t{info.output_width} * Bitmap::CHANNELS;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + rowBytes * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }
};

/// Opaque, so that its colours need no multiplying.
std::optional<Bitmap> decodeJpeg(std::string_view bytes, int divisor = 1) {
    JpegReader reader;
    if (!reader.start(bytes, divisor)) {
        return std::nullopt;
    }
    Bitmap bitmap(static_cast<int>(reader.info.output_width), static_cast<int>(reader.info.output_height));
    return reader.read(bitmap.bytes().data()) ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<Bitmap> decode(std::string_view bytes, std::int64_t maxPixels, int divisor) {
    const bool png = bytes.starts_with(PNG_START);
    if (!png && !bytes.starts_with(JPEG_START)) {
        return std::nullopt;
    }
    const auto pixels = png ? pngPixels(bytes) : jpegPixels(bytes);
    if (pixels == 0 || pixels > static_cast<std::uint64_t>(maxPixels)) {
        return std::nullopt;
    }
    auto bitmap = png ? decodePng(bytes) : decodeJpeg(bytes, divisor);
    for (int shrunk = 1; png && bitmap && shrunk < divisor; shrunk *= 2) {
        bitmap = halved(*bitmap);
    }
    return bitmap && !bitmap->empty() ? std::move(bitmap) : std::nullopt;
}

} // namespace

std::optional<Bitmap> decodeImage(std::string_view bytes, std::int64_t maxPixels) {
    return decode(bytes, maxPixels, 1);
}

bool decodePngRows(std::string_view bytes, const std::function<bool(int, int)>& size,
                   const std::function<void(int, std::span<const std::uint8_t>)>& row,
                   std::int64_t maxPixels) {
    if (!bytes.starts_with(PNG_START)) {
        return false;
    }
    const auto pixels = pngPixels(bytes);
    if (pixels == 0 || pixels > static_cast<std::uint64_t>(maxPixels)) {
        return false;
    }
    std::vector<std::uint8_t> buffer;
    PngRowReader reader(bytes);
    const auto read = reader.read(buffer, size, row);
    if (read != PngRowReader::Result::NOT_PLAIN) {
        return read == PngRowReader::Result::READ;
    }
    const auto whole = decodePng(bytes);
    if (!whole || whole->empty() || !size(whole->width(), whole->height())) {
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(whole->width()) * Bitmap::CHANNELS;
    for (int y = 0; y < whole->height(); ++y) {
        row(y, whole->bytes().subspan(rowBytes * y, rowBytes));
    }
    return true;
}

std::optional<Bitmap> loadImage(const std::filesystem::path& file, std::int64_t maxPixels) {
    return decode(readFile(file).value_or(""), maxPixels, 1);
}

std::optional<Bitmap> loadPreview(const std::filesystem::path& file, int divisor) {
    return decode(readFile(file).value_or(""), MAX_IMAGE_PIXELS, divisor);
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
