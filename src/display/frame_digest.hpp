#pragma once

#include "display/draw_list.hpp"

#include <cstdint>
#include <cstring>
#include <span>

namespace lumora::frame_digest {

// FNV-1a, taken a word at a time over what a frame draws: thousands of quads cost a fraction of a
// millisecond.
constexpr std::uint64_t OFFSET = 0xcbf29ce484222325ULL;
constexpr std::uint64_t PRIME = 0x100000001b3ULL;

inline std::uint64_t mix(std::uint64_t digest, std::span<const std::byte> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        digest = (digest ^ word) * PRIME;
    }
    for (; at < bytes.size(); ++at) {
        digest = (digest ^ static_cast<std::uint64_t>(bytes[at])) * PRIME;
    }
    return digest;
}

template <typename T>
std::uint64_t mixValue(std::uint64_t digest, const T& value) {
    return mix(digest, std::as_bytes(std::span(&value, 1)));
}

/// What a batch's quads share: their page's pixels, blend and scissor.
inline std::uint64_t ofBatch(const DrawList::Batch& batch) {
    std::uint64_t digest = mixValue(OFFSET, batch.page ? batch.page->generation() : std::uint64_t{0});
    digest = mixValue(digest, batch.blend);
    digest = mixValue(digest, batch.soft);
    for (const double edge : {batch.scissor.x, batch.scissor.y, batch.scissor.width, batch.scissor.height}) {
        digest = mixValue(digest, edge);
    }
    return digest;
}

inline std::uint64_t ofQuad(std::uint64_t batch, const DrawList::Corners& quad) {
    return mix(batch, std::as_bytes(std::span(&quad, 1)));
}

} // namespace lumora::frame_digest
