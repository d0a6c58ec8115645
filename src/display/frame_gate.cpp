/*
 * Compares a digest of each frame with that of the frame shown last and says whether to show it.
 * `digestOf` sorts the visible quads by pace into a steady part and one part for each idle pace,
 * and `show` weighs the parts that differ against the ticks since the last showing.
 */
#include "display/frame_gate.hpp"

#include "display/frame_digest.hpp"
#include "display/hidden_quads.hpp"

namespace lumora {

bool FrameGate::show(const DrawList& frame, bool answering, double shownScale) {
    ++ticksSinceShown_;
    const Digest now = digestOf(frame, shownScale);
    const bool steadyMoved = !anyShown_ || now.fresh || now.steady != shown_.steady;
    bool idleMoved = false;
    bool idleDue = false;
    for (int ticks = 1; ticks <= DrawList::SLOWEST_IDLE_TICKS; ++ticks) {
        if (now.idle[ticks] != shown_.idle[ticks]) {
            idleMoved = true;
            // With paces 3 and 6 both moved, 4 ticks are enough, since the quicker one is due.
            idleDue |= ticksSinceShown_ >= ticks;
        }
    }
    // Quads that each stand as they did but lie in another order are shown as idle motion is.
    const bool reordered = !idleMoved && now.all != shown_.all;
    idleDue |= reordered && ticksSinceShown_ >= DrawList::IDLE_TICKS;
    if (!answering && !steadyMoved && !idleDue) {
        return false;
    }
    // A refused frame is not stored, so later ones are still compared with what was shown.
    shown_ = now;
    anyShown_ = true;
    ticksSinceShown_ = 0;
    return true;
}

FrameGate::Digest FrameGate::digestOf(const DrawList& frame, double shownScale) {
    using namespace frame_digest;
    const std::vector<bool> hidden = hiddenQuads(frame, shownScale);
    Digest digest{OFFSET, OFFSET, {}, false};
    digest.idle.fill(OFFSET);
    for (const DrawList::Batch& batch : frame.batches) {
        const std::uint64_t header = ofBatch(batch);
        digest.fresh |= batch.page && batch.page->fresh();
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (hidden[quad]) {
                continue;
            }
            const std::uint64_t corners = ofQuad(header, frame.quads[quad]);
            digest.all = mixValue(digest.all, corners);
            // Quads beyond the end of `idleTicks` count as steady.
            const int ticks = quad < frame.idleTicks.size() ? frame.idleTicks[quad] : 0;
            std::uint64_t& part = ticks == 0 ? digest.steady : digest.idle[ticks];
            part = mixValue(part, corners);
        }
    }
    return digest;
}

} // namespace lumora
