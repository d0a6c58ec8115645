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

std::optional<double> wavLength(std::string_view bytes) {
    constexpr std::size_t FIRST_CHUNK = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    constexpr std::size_t BYTE_RATE_OFFSET = 16;

    std::uint64_t bytesPerSecond = 0;
    for (std::size_t at = FIRST_CHUNK; at + CHUNK_HEADER <= bytes.size();) {
        const auto name = bytes.substr(at, 4);
        const auto size = littleEndian(bytes, at + 4, 4);
        if (name == "fmt ") {
            bytesPerSecond = littleEndian(bytes, at + BYTE_RATE_OFFSET, 4);
        } else if (name == "data") {
            return duration(size, bytesPerSecond);
        }
        at += CHUNK_HEADER + size + size % 2;
    }
    return std::nullopt;
}

/// The first frame of a file from LAME is a note: how many frames follow, and how much of them is padding.
std::optional<double> mp3Length(std::string_view bytes) {
    constexpr std::array<std::uint64_t, 4> MPEG1_SAMPLE_RATES = {44100, 48000, 32000, 0};
    constexpr std::uint64_t SAMPLES_PER_FRAME = 1152;
    constexpr std::size_t NOTE_WITHIN = 40;
    constexpr std::size_t FRAME_COUNT_OFFSET = 8;
    constexpr std::size_t PADDING_OFFSET = 141;

    const auto head = bytes.substr(0, NOTE_WITHIN);
    const auto note = std::min(head.find("Xing"), head.find("Info"));
    const bool mpeg1Layer3 = (bigEndian(bytes, 0, 2) & 0xFFFE) == 0xFFFA;
    if (!mpeg1Layer3 || note == std::string_view::npos) {
        return std::nullopt;
    }
    const auto samples = bigEndian(bytes, note + FRAME_COUNT_OFFSET, 4) * SAMPLES_PER_FRAME;
    const auto bothEnds = bigEndian(bytes, note + PADDING_OFFSET, 3);
    const auto padding = (bothEnds >> 12) + (bothEnds & 0xFFF);
    return duration(samples - std::min(samples, padding), MPEG1_SAMPLE_RATES[byteAt(bytes, 2) >> 2 & 3]);
}

} // namespace

std::optional<double> soundLengthMs(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? wavLength(bytes) : mp3Length(bytes);
}

} // namespace lumora
