/*
 * Tests how pictures and sounds are read, changed and played. The picture tests encode small
 * bitmaps, damage the files at known offsets and ask that reading them whole, by rows or as a
 * preview refuses them alike. The bitmap tests compare scaling, blending and cropping with figures
 * worked out by hand. The sound tests share a silent WAV of 100 ms and a virtual clock; where
 * SDL's driver matters they choose it through the environment before the device is opened, and
 * they turn the scheduler so that completions arrive.
 */
#include "platform/audio/late_audio.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/audio/open_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/audio/sound_length.hpp"
#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/image/surface.hpp"
#include "platform/log.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace lumora {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

Bitmap filled(int width, int height, Pixel colour) {
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i) {
        std::ranges::copy(colour, bitmap.pixel(i % width, i / width).begin());
    }
    return bitmap;
}

Pixel pixelAt(const Bitmap& bitmap, int x, int y) {
    const auto pixel = bitmap.pixel(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Bitmaps hold colours multiplied by alpha, PNG files do not. The red of 128 under an alpha of 128
// is written as 128 x 255 / 128 = 255 and must be multiplied back to 128 on reading.
TEST(ImageCodec, APngKeepsPremultipliedColours) {
    const Bitmap picture = filled(3, 2, {128, 64, 0, 128});
    EXPECT_EQ(static_cast<std::uint8_t*>(toSurface(picture)->pixels)[0], 255);
    const auto decoded = decodeImage(encodePng(picture)).value();
    EXPECT_EQ(decoded.width(), 3);
    EXPECT_EQ(pixelAt(decoded, 2, 1), (Pixel{128, 64, 0, 128}));
}

TEST(ImageCodec, RefusesWhatIsTooLargeCutShortOrNoPicture) {
    const test::TempDir dir;
    const Bitmap picture = filled(20, 10, {200, 100, 50, 255});
    const auto jpegFile = dir.path() / "jpeg.png";
    ASSERT_EQ(IMG_SaveJPG(toSurface(picture).get(), jpegFile.c_str(), 95), 0);

    for (const auto& bytes : {encodePng(picture), readFile(jpegFile).value()}) {
        // The limit counts pixels, 20 x 10 = 200: exactly that many are let through, and a limit
        // of 199 refuses them. JPEG loses a little, hence the tolerance.
        EXPECT_NEAR(pixelAt(decodeImage(bytes, 200).value(), 5, 5)[0], 200, 3);
        EXPECT_FALSE(decodeImage(bytes, 199));
        EXPECT_FALSE(decodeImage(bytes.substr(0, 40)));
        // Six bytes less cut into the PNG's closing chunk of 12 bytes, and take the JPEG's end
        // marker together with the last of its data.
        EXPECT_FALSE(decodeImage(bytes.substr(0, bytes.size() - 6)));
    }
    EXPECT_FALSE(decodeImage("<html>"));
    EXPECT_FALSE(loadImage(dir.path() / "absent.png"));
}

/// Something different in every block, so that the picture's data is long enough to cut in the middle.
Bitmap speckled(int width, int height) {
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i) {
        const auto shade = static_cast<std::uint8_t>(i * 37 % 251);
        std::ranges::copy(Pixel{shade, static_cast<std::uint8_t>(255 - shade), 90, 255},
                          bitmap.pixel(i % width, i / width).begin());
    }
    return bitmap;
}

std::string replaced(std::string bytes, std::size_t at, std::string_view with) {
    return bytes.replace(at, with.size(), with);
}

// The CRC-32 that PNG chunks carry, worked bit by bit. `0 - (crc & 1)` is all ones if the lowest
// bit is set and zero if not, so the polynomial is applied without a branch.
std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast a byte above 0x7F could be negative and would spread its sign over the
        // upper 24 bits.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

std::string bigEndianBytes(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The PNG's header chunk with other fields, its checksum made to match, so that the fields are what is read.
std::string withHeader(const std::string& png, std::size_t field, std::string_view with) {
    // After 8 bytes of signature and 4 of length, the chunk's type is at 12 and its data at 16.
    // The checksum follows at 29 and covers type and data, 17 bytes. `field` counts from the data:
    // 0 is the width, 8 the bits a sample, 9 the kind of colour, 10 the compression.
    constexpr std::size_t TYPE = 12;
    constexpr std::size_t DATA = 16;
    constexpr std::size_t LENGTH = 13;
    std::string bytes = replaced(png, DATA + field, with);
    return replaced(bytes, DATA + LENGTH,
                    bigEndianBytes(crcOf(std::string_view(bytes).substr(TYPE, 4 + LENGTH))));
}

struct Broken {
    std::string_view what;
    std::string bytes;
};

std::vector<Broken> brokenPngs(const std::string& png) {
    using namespace std::string_view_literals;
    // A whole closing chunk: length 0, type and checksum. The size of 12 is given because the text
    // begins with zero bytes, at which a plain string would end.
    const std::string end{"\0\0\0\0IEND\xAE\x42\x60\x82", 12};
    const auto data = png.find("IDAT") + 4;
    const auto middle = (data + png.size()) / 2;
    std::string wrongData = png;
    wrongData[middle] = static_cast<char>(wrongData[middle] ^ 0x55);
    // `withHeader` renews the checksum, so its cases are wrong in the field alone, while the
    // change at 29 spoils just the checksum. Going back 8 from the data drops the chunk's length
    // and type as well.
    return {
        {"a header of no width", withHeader(png, 0, std::string(4, '\0'))},
        {"a header wider than a PNG may be", withHeader(png, 0, "\x80\0\0\0"sv)},
        {"a header of 3 bits a sample", withHeader(png, 8, "\3"sv)},
        {"a header of an unknown kind of colour", withHeader(png, 9, "\7"sv)},
        {"a header of an unknown way to compress", withHeader(png, 10, "\1"sv)},
        {"a header that does not match its checksum", replaced(png, 29, "\0\0\0\0"sv)},
        {"data that do not match their checksum", wrongData},
        {"data cut in the middle", png.substr(0, middle)},
        {"data cut in the middle, then ended", png.substr(0, middle) + end},
        {"no data at all", png.substr(0, data - 8) + end},
    };
}

std::vector<Broken> brokenJpegs(const std::string& jpeg) {
    using namespace std::string_view_literals;
    // Finds the baseline frame header by its marker and its length of 17, that of three colours.
    // From the precision, the height is at 1, the width at 3 and the number of colours at 5; then
    // come three bytes a colour, so the first one's sampling is at 7 and its quantisation table at
    // 8.
    const auto precision = jpeg.find("\xFF\xC0\x00\x11"sv) + 4;
    const auto scan = jpeg.find("\xFF\xDA"sv);
    const auto middle = (scan + jpeg.size()) / 2;
    const std::string end = "\xFF\xD9";
    // With an end marker after the cut the file looks finished, so the missing data have to be
    // noticed for themselves.
    return {
        {"samples of no precision", replaced(jpeg, precision, "\0"sv)},
        {"samples of 12 bits", replaced(jpeg, precision, "\x0C"sv)},
        {"a frame of no width", replaced(jpeg, precision + 3, "\0\0"sv)},
        {"a frame of no colours", replaced(jpeg, precision + 5, "\0"sv)},
        {"a colour that is sampled 0 times", replaced(jpeg, precision + 7, "\0"sv)},
        {"a colour with no quantisation table", replaced(jpeg, precision + 8, "\3"sv)},
        {"cut after its header", jpeg.substr(0, scan)},
        {"cut after its header, then ended", jpeg.substr(0, scan) + end},
        {"cut in its scan", jpeg.substr(0, middle)},
        {"cut in its scan, then ended", jpeg.substr(0, middle) + end},
    };
}

/// What `decodePngRows` hands over, laid out as a bitmap; nothing where it fails. Rows out of order, or fewer
/// than the picture has where it tells of success, fail the test.
std::optional<Bitmap> readByRows(std::string_view bytes) {
    std::optional<Bitmap> rows;
    int next = 0;
    // The row callback writes through `rows`, so it relies on the size being told before the first
    // row.
    const bool read = decodePngRows(
        bytes,
        [&rows](int width, int height) {
            rows.emplace(width, height);
            return true;
        },
        [&](int y, std::span<const std::uint8_t> pixels) {
            EXPECT_EQ(y, next++);
            EXPECT_EQ(pixels.size(), static_cast<std::size_t>(rows->width()) * Bitmap::CHANNELS);
            std::ranges::copy(pixels, rows->pixel(0, y).data());
        });
    if (!read) {
        return std::nullopt;
    }
    // A success that never told a size is compared with -1 and fails as well, since `next` is at
    // least 0.
    EXPECT_EQ(next, rows ? rows->height() : -1) << "a read that succeeded left rows out";
    return rows;
}

TEST(ImageCodec, ABrokenPictureIsNoPictureWhereverItIsRead) {
    const test::TempDir dir;
    const Bitmap picture = speckled(64, 48);
    const auto jpegFile = dir.path() / "speckled.jpg";
    ASSERT_EQ(IMG_SaveJPG(toSurface(picture).get(), jpegFile.c_str(), 95), 0);
    const std::string jpeg = readFile(jpegFile).value();
    const std::string png = encodePng(picture);
    // Both must decode while whole; otherwise the refusals below could have some other cause than
    // the damage.
    ASSERT_TRUE(decodeImage(jpeg));
    ASSERT_TRUE(decodeImage(png));

    auto cases = brokenPngs(png);
    std::ranges::move(brokenJpegs(jpeg), std::back_inserter(cases));
    // Each scan of a progressive picture is a pass over all of it: its first, repeated 110 times.
    const auto pictures = test::sourceDir() / "tools/fuzz/cases/pictures";
    // Shows that a progressive JPEG is accepted as such, so that the next case is refused for its
    // number of scans.
    ASSERT_TRUE(loadImage(pictures / "progressive.jpg"));
    cases.push_back({"a JPEG of 120 scans", readFile(pictures / "too_many_scans.jpg").value()});
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(decodeImage(bytes)) << what;
        EXPECT_FALSE(readByRows(bytes)) << what;
        const auto file = dir.path() / "broken.png";
        ASSERT_TRUE(writeFile(file, bytes));
        EXPECT_FALSE(loadImage(file)) << what;
        EXPECT_FALSE(loadPreview(file, 4)) << what;
    }
}

TEST(ImageCodec, APngReadRowByRowGivesWhatItDecodesToWhole) {
    const test::TempDir dir;
    Bitmap translucent = speckled(37, 23);
    for (int x = 0; x < translucent.width(); ++x) {
        std::ranges::copy(Pixel{60, 30, 0, 120}, translucent.pixel(x, 5).begin());
        std::ranges::copy(Pixel{0, 0, 0, 0}, translucent.pixel(x, 6).begin());
    }
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, 19, 11, 0, SDL_PIXELFORMAT_RGB24));
    // Goes by the pitch, which may be more than 19 x 3 = 57 bytes because SDL pads rows; filling
    // the padding does no harm.
    for (int i = 0; i < opaque->pitch * opaque->h; ++i) {
        static_cast<std::uint8_t*>(opaque->pixels)[i] = static_cast<std::uint8_t>(i * 53 % 256);
    }
    ASSERT_EQ(IMG_SavePNG(opaque.get(), (dir.path() / "opaque.png").c_str()), 0);
    const auto pictures = test::sourceDir() / "tools/fuzz/cases/pictures";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"eight bits with alpha", encodePng(translucent)},
        {"eight bits without alpha", readFile(dir.path() / "opaque.png").value()},
        {"sixteen bits, in passes", readFile(pictures / "interlaced.png").value()},
        {"a small translucent one", readFile(pictures / "translucent.png").value()},
        // Each differs from the plain kind in one way only, that the row reader must not take as plain.
        {"eight bits, in passes", readFile(pictures / "eight_bits_in_passes.png").value()},
        {"sixteen bits, in one pass", readFile(pictures / "sixteen_bits.png").value()},
        {"a colour that stands for transparent", readFile(pictures / "transparent_colour.png").value()},
        {"a gamma other than the screen's", readFile(pictures / "linear_gamma.png").value()},
    };
    for (const auto& [what, bytes] : cases) {
        const auto whole = decodeImage(bytes);
        ASSERT_TRUE(whole) << what;
        const auto rows = readByRows(bytes);
        ASSERT_TRUE(rows) << what;
        EXPECT_EQ(rows->width(), whole->width()) << what;
        EXPECT_TRUE(std::ranges::equal(rows->bytes(), whole->bytes())) << what;
    }

    const std::string png = cases.front().second;
    int rowsHeard = 0;
    const auto count = [&rowsHeard](int, std::span<const std::uint8_t>) { ++rowsHeard; };
    // Refused by the callback, then by a limit of 850 pixels for a picture of 37 x 23 = 851.
    // Either way it must end before the first row is handed over.
    EXPECT_FALSE(decodePngRows(
        png, [](int, int) { return false; }, count));
    EXPECT_FALSE(decodePngRows(
        png, [](int, int) { return true; }, count, 37 * 23 - 1));
    EXPECT_EQ(rowsHeard, 0);
}

TEST(ImageCodec, APreviewIsCutToAFractionOfEachSide) {
    const test::TempDir dir;
    Bitmap picture = filled(64, 32, {200, 100, 50, 255});
    // The checks below look at the outer columns, away from the seam at x = 32, where JPEG and
    // averaging would mix the two halves.
    copyInto(picture, filled(32, 32, {0, 0, 200, 255}), 32, 0);
    const auto jpegFile = dir.path() / "scenery.jpg";
    ASSERT_EQ(IMG_SaveJPG(toSurface(picture).get(), jpegFile.c_str(), 95), 0);
    const auto pngFile = dir.path() / "scenery.png";
    ASSERT_TRUE(savePng(picture, pngFile));

    for (const auto& file : {jpegFile, pngFile}) {
        for (const int divisor : {2, 4, 8}) {
            const auto preview = loadPreview(file, divisor).value();
            EXPECT_EQ(preview.width(), 64 / divisor);
            EXPECT_EQ(preview.height(), 32 / divisor);
            EXPECT_NEAR(pixelAt(preview, 0, 0)[0], 200, 4);
            EXPECT_NEAR(pixelAt(preview, preview.width() - 1, 0)[2], 200, 4);
            EXPECT_EQ(pixelAt(preview, 1, 1)[3], 255);
        }
    }
    EXPECT_FALSE(loadPreview(dir.path() / "absent.jpg", 2));
}

TEST(BitmapOps, ScalingAveragesAndKeepsSidesApart) {
    Bitmap picture = filled(8, 2, {0, 0, 0, 255});
    copyInto(picture, filled(4, 2, {200, 0, 0, 255}), 4, 0);
    EXPECT_EQ(pixelAt(scaled(picture, {1, 1}), 0, 0), (Pixel{100, 0, 0, 255}));
    // Enlarged, the outer columns must stay pure: samples taken from round the opposite edge would
    // mix 0 and 200 there.
    const Bitmap large = scaled(picture, {16, 6});
    EXPECT_EQ(pixelAt(large, 0, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(large, 15, 0), (Pixel{200, 0, 0, 255}));
}

TEST(BitmapOps, HalvingAveragesFourPixelsAndMipmapsReachOnePixel) {
    Bitmap picture = filled(5, 3, {0, 0, 0, 0});
    copyInto(picture, filled(1, 1, {200, 100, 40, 255}), 1, 1);
    // 5 by 3 rounds down to 2 by 1. The one coloured pixel is in the first block of four: 200 / 4
    // = 50, 100 / 4 = 25, 40 / 4 = 10, and 255 / 4 = 63.75 is rounded to 64.
    const Bitmap half = halved(picture);
    EXPECT_EQ(half.width(), 2);
    EXPECT_EQ(half.height(), 1);
    EXPECT_EQ(pixelAt(half, 0, 0), (Pixel{50, 25, 10, 64}));
    EXPECT_EQ(pixelAt(half, 1, 0), (Pixel{0, 0, 0, 0}));

    // The list leaves out the picture itself. Each side is halved and rounded down but not below
    // 1, so 3 by 1 is followed by 1 by 1. An even colour must come through the levels unchanged.
    const std::vector<Bitmap> levels = mipmapsOf(filled(12, 5, {8, 8, 8, 8}));
    std::vector<std::pair<int, int>> sizes;
    for (const Bitmap& level : levels) {
        sizes.emplace_back(level.width(), level.height());
        EXPECT_EQ(pixelAt(level, 0, 0), (Pixel{8, 8, 8, 8}));
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{6, 2}, {3, 1}, {1, 1}}));
}

TEST(BitmapOps, BlendingAndCroppingAreClipped) {
    Bitmap picture = filled(2, 2, {0, 0, 200, 255});
    // The source covers x from -4 to 0 and y from 1 to 5, which leaves the pixel (0, 1). Its red
    // is already multiplied and is added as it is; the blue below becomes 200 x (255 - 128) / 255,
    // about 100.
    blendInto(picture, filled(5, 5, {100, 0, 0, 128}), -4, 1);
    EXPECT_EQ(pixelAt(picture, 0, 1), (Pixel{100, 0, 100, 255}));
    const Bitmap corner = cropped(picture, {1, 1, 2, 2});
    EXPECT_EQ(pixelAt(corner, 0, 0), (Pixel{0, 0, 200, 255}));
    EXPECT_EQ(pixelAt(corner, 1, 1), Pixel{});
}

class AudioTest : public testing::Test {
protected:
    // The sizes in the header fit the samples: 4,410 of 2 bytes are 8,820, and 36 more make the
    // RIFF size of 8,856. The 44 is passed because the header has zero bytes in it.
    AudioTest() {
        // 100 ms of 16-bit mono at 44,100 Hz.
        const std::string header(
            "RIFF\x98\x22\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
            "data\x74\x22\0\0",
            44);
        EXPECT_TRUE(writeFile(file, header + std::string(8820, '\0')));
    }

    test::TempDir dir;
    std::filesystem::path file = dir.path() / "beep.wav";
    test::VirtualTime time;
    Lifetime life;
};

TEST_F(AudioTest, WithNoDeviceChannelsStillAdvanceLoopAndComplete) {
    // SDL has no driver of this name, so opening a device fails and `openAudio` has to hand over
    // something that keeps time without one.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Log log;
    const auto audio = openAudio(time.scheduler, log);
    const auto clip = audio->load(file, AudioKind::Effect);
    auto twice = audio->play(clip, {.plays = 2});
    const auto endless = audio->play(clip, {.plays = Playback::FOREVER});
    // Drops the channel from within its own signal, so a channel has to survive being destroyed
    // while it tells of its completion.
    twice->completed.connect(life, [&] { twice.reset(); });
    endless->completed.connect(life, [] { FAIL(); });

    time.run(130);
    ASSERT_TRUE(twice);
    // 130 ms are one play of 100 and 30 of the second: the position counts within the current
    // play. Another 70 end both plays at 200.
    EXPECT_EQ(twice->positionMs(), 30);
    time.run(70);
    EXPECT_FALSE(twice);
    EXPECT_FALSE(audio->load(dir.path() / "absent.mp3", AudioKind::Music));
}

/// A sound device that tells the volume it was given.
class VolumeDevice final : public Audio {
public:
    VolumeDevice(Scheduler& scheduler, std::optional<double>& volume) : silent_(scheduler), volume_(volume) {}
    std::shared_ptr<const AudioClip> load(const std::filesystem::path& file, AudioKind kind) override {
        return silent_.load(file, kind);
    }
    std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                       const Playback& playback) override {
        return silent_.play(std::move(clip), playback);
    }
    void setMasterVolume(double volume) override { volume_ = volume; }

private:
    SilentAudio silent_;
    std::optional<double>& volume_;
};

TEST_F(AudioTest, TheGameStartsBeforeTheSoundDeviceAnswersAndThenPlaysOnIt) {
    for (const bool present : {true, false}) {
        std::promise<void> answer;
        std::optional<double> volume;
        std::vector<std::string> warnings;
        Log log;
        log.written.connect(life, [&](Log::Severity, const std::string& text) { warnings.push_back(text); });
        LateAudio audio(
            [&, present, opened = answer.get_future().share()]() -> std::unique_ptr<Audio> {
                opened.wait();
                if (!present) {
                    throw std::runtime_error("none here");
                }
                return std::make_unique<VolumeDevice>(time.scheduler, volume);
            },
            std::make_unique<SilentAudio>(time.scheduler), time.scheduler, log);
        // Set while the device is still being opened, so it has to be kept and passed on: the
        // device is asked for the same 0.25 below.
        audio.setMasterVolume(0.25);
        time.run(LateAudio::POLL_MS * 2);
        EXPECT_FALSE(audio.answered());

        answer.set_value();
        // No turn of the scheduler lies between the answer and this call, so `load` itself has to
        // wait for the opener and settle on its device, or on the silent audio if it failed.
        const auto clip = audio.load(file, AudioKind::Effect);
        EXPECT_TRUE(audio.answered());
        ASSERT_TRUE(clip) << present;
        EXPECT_NEAR(clip->lengthMs(), 100, 1);
        EXPECT_TRUE(audio.play(clip, {}));
        EXPECT_EQ(volume, present ? std::optional(0.25) : std::nullopt);
        // A failed opening is not logged on the opener's thread or during `load`, but once, in a
        // later turn of the scheduler.
        EXPECT_TRUE(warnings.empty()) << "written off the main thread";
        time.run(LateAudio::POLL_MS * 3);
        EXPECT_EQ(warnings.size(), present ? 0U : 1U);
    }
}

TEST_F(AudioTest, TheMixerCompletesSoundsAndReusesTheirVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(time.scheduler);
    for (const auto kind : {AudioKind::Effect, AudioKind::Music}) {
        auto channel = audio.play(audio.load(file, kind), {});
        ASSERT_TRUE(channel);
        channel->completed.connect(life, [&] { channel.reset(); });
        while (channel) {
            std::this_thread::yield();
            time.run(1);
        }
    }

    const auto clip = audio.load(file, AudioKind::Effect);
    EXPECT_NEAR(clip->lengthMs(), 100, 1);
    std::vector<std::unique_ptr<AudioChannel>> channels;
    // Endless sounds give no voice back by themselves, so the loop ends when the voices are used
    // up and `play` returns nothing. Dropping one channel must then free its voice for the next
    // sound.
    while (auto channel = audio.play(clip, {.plays = Playback::FOREVER})) {
        channels.push_back(std::move(channel));
    }
    channels.pop_back();
    EXPECT_TRUE(audio.play(clip, {}));
}

TEST_F(AudioTest, TheMixerKeepsFewEffectsDecodedAndDecodesAgainWhatItLetGoOf) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(time.scheduler);
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int effect = 0; effect < 200; ++effect) {
        clips.push_back(audio.load(file, AudioKind::Effect));
    }
    EXPECT_EQ(audio.decodedBytes(), 0);
    const auto sounding = audio.play(clips.front(), {.plays = Playback::FOREVER});
    // Each channel is dropped at once, yet its effect is still decoded. One takes about 100 x 44.1
    // x 4 = 17,640 bytes, so all 200 would come to some 3.5 MB.
    for (const auto& clip : clips) {
        EXPECT_TRUE(audio.play(clip, {}));
    }
    audio.awaitDecoding();
    // Beyond the room, only what is sounding stays.
    const auto bytesOfOne = static_cast<std::size_t>(clips.front()->lengthMs() * 44.1) * 4;
    EXPECT_GT(audio.decodedBytes(), MixerAudio::DECODED_BYTES / 2);
    EXPECT_LE(audio.decodedBytes(), MixerAudio::DECODED_BYTES + bytesOfOne);
    for (const auto& clip : clips) {
        EXPECT_TRUE(audio.play(clip, {}));
    }
}

TEST_F(AudioTest, AnEffectDecodedOffTheMainThreadSoundsUnlessStoppedFirst) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(time.scheduler);
    const auto heard = audio.load(file, AudioKind::Effect);
    const auto stopped = audio.load(file, AudioKind::Effect);
    const auto once = audio.load(file, AudioKind::Effect);
    // Asked for twice before it is decoded, it sounds twice.
    const auto first = audio.play(heard, {.plays = Playback::FOREVER});
    const auto second = audio.play(heard, {.plays = Playback::FOREVER});
    // The channel is not kept, so it is stopped at the end of this statement, before the decoding
    // is awaited.
    EXPECT_TRUE(audio.play(stopped, {.plays = Playback::FOREVER}));
    audio.awaitDecoding();
    EXPECT_EQ(Mix_Playing(-1), 2);
    const auto bytesOfOne = static_cast<std::size_t>(heard->lengthMs() * 44.1) * 4;
    // Two effects, not three: `heard` is decoded once for both its plays, and `stopped` is decoded
    // though it no longer sounds.
    EXPECT_EQ(audio.decodedBytes(), 2 * bytesOfOne);

    bool completed = false;
    auto channel = audio.play(once, {});
    channel->completed.connect(life, [&] { completed = true; });
    // Allows at least a second of real time for a sound of 100 ms, after which the test fails
    // instead of waiting on.
    for (int turn = 0; turn < 1000 && !completed; ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        time.run(1);
    }
    EXPECT_TRUE(completed);
}

TEST_F(AudioTest, ABrokenSoundIsNoSoundWhicheverWayItIsRead) {
    using namespace std::string_view_literals;
    const auto mp3File = dir.path() / "beep.mp3";
    ASSERT_EQ(std::system(fmt::format("lame --quiet -V4 '{}' '{}'", file.string(), mp3File.string()).c_str()),
              0);
    const std::string wav = readFile(file).value();
    const std::string mp3 = readFile(mp3File).value();
    // The encoder's note in the first frame begins with one of two names. Behind the name come 4
    // bytes of flags and then the number of frames, which is why that number is overwritten at 8
    // below.
    const auto note = mp3.find("Info") != std::string::npos ? mp3.find("Info") : mp3.find("Xing");
    ASSERT_NE(note, std::string::npos);
    // In the WAV's header the encoding is at 20, the channels at 22, the sample rate at 24, the
    // bits a sample at 34, the data chunk at 36 and its length at 40. An MP3 frame's header has 4
    // bytes; in the third, the two bits that 0x0C sets choose a sample rate that the standard
    // reserves.
    const std::vector<Broken> cases{
        {"a WAV cut in its header", wav.substr(0, 30)},
        {"a WAV of no channels", replaced(wav, 22, "\0\0"sv)},
        {"a WAV of no sample rate", replaced(wav, 24, "\0\0\0\0\0\0\0\0"sv)},
        {"a WAV of 0 bits a sample", replaced(wav, 34, "\0\0"sv)},
        {"a WAV of an unknown encoding", replaced(wav, 20, "\x34\x12"sv)},
        {"a WAV with no data chunk", wav.substr(0, 36)},
        {"a WAV whose data are longer than the file", replaced(wav, 40, "\xF0\xFF\xFF\x7F"sv)},
        {"an MP3 cut in its first frame's header", mp3.substr(0, 3)},
        {"an MP3 cut after its first frame's header", mp3.substr(0, 4)},
        {"an MP3 of a sample rate that has none", replaced(mp3, 2, "\x0C"sv)},
        {"an MP3 cut in the middle", mp3.substr(0, mp3.size() / 2)},
        {"a MIDI header before a WAV", "MThd" + wav},
        {"no header at all", mp3.substr(4)},
    };
    // What a reader of headers alone, or one that decodes the whole, may take for what the file does hold.
    const std::vector<Broken> misleading{
        {"an MP3 that says it holds 4 billion frames", replaced(mp3, note + 8, "\xFF\xFF\xFF\xFF"sv)},
        {"an MP3 of noise after its first frame", mp3.substr(0, 200) + std::string(5000, '\x5A')},
    };
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio mixer(time.scheduler);
    SilentAudio silent(time.scheduler);
    const auto broken = dir.path() / "broken.mp3";
    for (const auto& [what, bytes] : cases) {
        ASSERT_TRUE(writeFile(broken, bytes));
        // Both must refuse the same files, so that a broken sound shows up on a machine with no
        // sound device as well.
        for (Audio* audio : {static_cast<Audio*>(&mixer), static_cast<Audio*>(&silent)}) {
            for (const auto kind : {AudioKind::Effect, AudioKind::Music}) {
                EXPECT_FALSE(audio->load(broken, kind)) << what;
            }
        }
    }
    constexpr double ONE_FRAME_MS = 1152 / 44.1;
    for (const auto& [what, bytes] : misleading) {
        ASSERT_TRUE(writeFile(broken, bytes));
        for (Audio* audio : {static_cast<Audio*>(&mixer), static_cast<Audio*>(&silent)}) {
            for (const auto kind : {AudioKind::Effect, AudioKind::Music}) {
                // Either answer will do, but a sound that is accepted may be at most one frame,
                // about 26.1 ms, longer than the real 100. Believing the note of 4 billion frames
                // would give more than three years.
                if (const auto clip = audio->load(broken, kind)) {
                    EXPECT_LE(clip->lengthMs(), 100 + ONE_FRAME_MS) << what;
                    EXPECT_TRUE(audio->play(clip, {})) << what;
                }
            }
        }
    }
}

// 4,410 samples do not fill whole frames of 1152, so the encoder pads them: four frames alone last
// 104.5 ms. Exactly 100 comes out only if the padding is taken off again.
TEST_F(AudioTest, AnMp3IsAsLongAsWhatWasEncoded) {
    const auto mp3 = dir.path() / "beep.mp3";
    ASSERT_EQ(std::system(fmt::format("lame --quiet -V4 '{}' '{}'", file.string(), mp3.string()).c_str()), 0);
    EXPECT_EQ(soundLengthMs(readFile(mp3).value()), 100);
}

} // namespace
} // namespace lumora
