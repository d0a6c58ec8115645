#include "display/frame_gate.hpp"

#include <bit>
#include <cstring>
#include <span>

namespace lumora {
namespace {

// FNV-1a, taken a word at a time over what a frame draws: thousands of quads cost a fraction of a
// millisecond.
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;

std::uint64_t mix(std::uint64_t digest, std::span<const std::byte> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        digest = (digest ^ word) * FNV_PRIME;
    }
    for (; at < bytes.size(); ++at) {
        digest = (digest ^ static_cast<std::uint64_t>(bytes[at])) * FNV_PRIME;
    }
    return digest;
}

template <typename T>
std::uint64_t mixValue(std::uint64_t digest, const T& value) {
    return mix(digest, std::as_bytes(std::span(&value, 1)));
}

std::uint64_t batchDigest(const DrawList::Batch& batch) {
    std::uint64_t digest = mixValue(FNV_OFFSET, std::bit_cast<std::uintptr_t>(batch.page.get()));
    digest = mixValue(digest, batch.blend);
    for (const double edge : {batch.scissor.x, batch.scissor.y, batch.scissor.width, batch.scissor.height}) {
        digest = mixValue(digest, edge);
    }
    return digest;
}

} // namespace

bool FrameGate::show(const DrawList& frame, bool answering) {
    ++ticksSinceShown_;
    const Digest now = digestOf(frame);
    const bool steadyMoved = !anyShown_ || now.fresh || now.steady != shown_.steady;
    const bool idleMoved = now.all != shown_.all;
    if (!answering && !steadyMoved && (!idleMoved || ticksSinceShown_ < IDLE_TICKS)) {
        return false;
    }
    shown_ = now;
    anyShown_ = true;
    ticksSinceShown_ = 0;
    return true;
}

FrameGate::Digest FrameGate::digestOf(const DrawList& frame) {
    Digest digest{FNV_OFFSET, FNV_OFFSET, false};
    for (const DrawList::Batch& batch : frame.batches) {
        const std::uint64_t header = batchDigest(batch);
        digest.fresh |= batch.page && batch.page->fresh();
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const std::uint64_t corners = mix(header, std::as_bytes(std::span(&frame.quads[quad], 1)));
            digest.all = mixValue(digest.all, corners);
            if (quad >= frame.idleQuads.size() || !frame.idleQuads[quad]) {
                digest.steady = mixValue(digest.steady, corners);
            }
        }
    }
    return digest;
}

} // namespace lumora
