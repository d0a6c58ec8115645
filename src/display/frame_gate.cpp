#include "display/frame_gate.hpp"

#include "display/frame_digest.hpp"
#include "display/hidden_quads.hpp"

namespace lumora {

bool FrameGate::show(const DrawList& frame, bool answering, double shownScale) {
    ++ticksSinceShown_;
    const Digest now = digestOf(frame, shownScale);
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

FrameGate::Digest FrameGate::digestOf(const DrawList& frame, double shownScale) {
    using namespace frame_digest;
    const std::vector<bool> hidden = hiddenQuads(frame, shownScale);
    Digest digest{OFFSET, OFFSET, false};
    for (const DrawList::Batch& batch : frame.batches) {
        const std::uint64_t header = ofBatch(batch);
        digest.fresh |= batch.page && batch.page->fresh();
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (hidden[quad]) {
                continue;
            }
            const std::uint64_t corners = ofQuad(header, frame.quads[quad]);
            digest.all = mixValue(digest.all, corners);
            if (quad >= frame.idleQuads.size() || !frame.idleQuads[quad]) {
                digest.steady = mixValue(digest.steady, corners);
            }
        }
    }
    return digest;
}

} // namespace lumora
