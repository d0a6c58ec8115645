#include "platform/audio/sound_length.hpp"

#include "platform/byte_order.hpp"
#include "platform/clock.hpp"

#include <algorithm>
#include <array>

namespace lumora {
namespace {

std::optional<double> duration(std::uint64_t amount, std::uint64_t amountPerSecond) {
    if (amountPerSecond == 0) {
        return std::nullopt;
    }
    return static_cast<double>(amount) * MS_PER_SECOND / static_cast<double>(amountPerSecond);
}

/// Plain samples of whole bytes, as the mixer reads them; the byte rate must be what the rest of the format
/// says, and the data must all be there.
std::optional<double> wavLength(std::string_view bytes) {
    constexpr std::size_t FIRST_CHUNK = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    constexpr std::uint64_t PCM = 1;
    constexpr std::uint64_t FLOAT = 3;

    std::uint64_t bytesPerSecond = 0;
    for (std::size_t at = FIRST_CHUNK; at + CHUNK_HEADER <= bytes.size();) {
        const auto name = bytes.substr(at, 4);
        const auto size = littleEndian(bytes, at + 4, 4);
        if (name == "fmt ") {
            const auto field = [bytes, at](std::size_t offset, std::size_t length) {
                return littleEndian(bytes, at + CHUNK_HEADER + offset, length);
            };
            const auto encoding = field(0, 2);
            const auto frameBytes = field(2, 2) * (field(14, 2) / 8);
            const bool whole = field(14, 2) % 8 == 0 && frameBytes != 0;
            const bool known = encoding == PCM || encoding == FLOAT;
            bytesPerSecond = known && whole && field(8, 4) == field(4, 4) * frameBytes ? field(8, 4) : 0;
        } else if (name == "data") {
            return size <= bytes.size() - at - CHUNK_HEADER ? duration(size, bytesPerSecond) : std::nullopt;
        }
        at += CHUNK_HEADER + size + size % 2;
    }
    return std::nullopt;
}

/// The first frame of a file from LAME is a note: how many frames follow and how many bytes they take, and
/// how much of them is padding. A note that promises more bytes than the file holds, or more frames than the
/// bytes can hold, is of a damaged file.
std::optional<double> mp3Length(std::string_view bytes) {
    constexpr std::array<std::uint64_t, 4> MPEG1_SAMPLE_RATES = {44100, 48000, 32000, 0};
    constexpr std::uint64_t SAMPLES_PER_FRAME = 1152;
    // At 32 kbit/s and 48 kHz.
    constexpr std::uint64_t SHORTEST_FRAME = 96;
    constexpr std::size_t NOTE_WITHIN = 40;
    constexpr std::uint64_t ALL_FIELDS = 0xF;
    constexpr std::size_t FIELDS_OFFSET = 4;
    constexpr std::size_t FRAME_COUNT_OFFSET = 8;
    constexpr std::size_t BYTE_COUNT_OFFSET = 12;
    constexpr std::size_t PADDING_OFFSET = 141;

    const auto head = bytes.substr(0, NOTE_WITHIN);
    const auto note = std::min(head.find("Xing"), head.find("Info"));
    const bool mpeg1Layer3 = (bigEndian(bytes, 0, 2) & 0xFFFE) == 0xFFFA;
    if (!mpeg1Layer3 || note == std::string_view::npos ||
        (bigEndian(bytes, note + FIELDS_OFFSET, 4) & ALL_FIELDS) != ALL_FIELDS) {
        return std::nullopt;
    }
    const auto frames = bigEndian(bytes, note + FRAME_COUNT_OFFSET, 4);
    const auto streamBytes = bigEndian(bytes, note + BYTE_COUNT_OFFSET, 4);
    if (streamBytes > bytes.size() || frames > streamBytes / SHORTEST_FRAME + 1) {
        return std::nullopt;
    }
    const auto samples = frames * SAMPLES_PER_FRAME;
    const auto bothEnds = bigEndian(bytes, note + PADDING_OFFSET, 3);
    const auto padding = (bothEnds >> 12) + (bothEnds & 0xFFF);
    return duration(samples - std::min(samples, padding), MPEG1_SAMPLE_RATES[byteAt(bytes, 2) >> 2 & 3]);
}

} // namespace

std::optional<double> soundLengthMs(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

} // namespace lumora
