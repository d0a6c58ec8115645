#pragma once

#include "display/frame_cost.hpp"
#include "display/frame_damage.hpp"
#include "display/frame_gate.hpp"
#include "display/stage.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace lumora::bench {

constexpr int TICKS_PER_SECOND = 60;

/// Paints a screen that ticks at 60 a second, and weighs the frames that are worth showing: the pixels that
/// the driver fills and blends in each frame shown, as the renderer draws it (again only where it changed,
/// and then the kept copy on screen), beside those of the whole frame; and how many frames are shown in a
/// second.
class RestMeter {
public:
    explicit RestMeter(Stage& stage) : stage_(stage) {}

    /// After the tick.
    void frame() {
        stage_.paint(list_);
        ++ticks_;
        if (gate_.show(list_, false, 1)) {
            ++shown_;
            const Size stage = list_.stageSize;
            const std::vector<Rect>* areas = damage_.next(list_, 1);
            // As the renderer does: a frame that changes nearly everywhere goes straight to the screen, and
            // the kept copy, once the change narrows, is drawn whole once and then put on screen each time.
            const bool fromKept = areas != nullptr;
            const FrameCost frame = fromKept && kept_ ? FrameCost::of(list_, *areas) : FrameCost::of(list_);
            kept_ = fromKept;
            cost_.drawn += frame.drawn + (fromKept ? stage.width * stage.height : 0);
            cost_.blended += frame.blended;
            whole_ += FrameCost::of(list_).drawn;
            takeUploads();
        }
    }

    void report(benchmark::State& state) const {
        const double shown = std::max(shown_, 1);
        state.counters["pixels_drawn"] = cost_.drawn / shown;
        state.counters["pixels_in_whole_frame"] = whole_ / shown;
        state.counters["pixels_blended"] = cost_.blended / shown;
        state.counters["screens_blended"] =
            cost_.blended / shown / (list_.stageSize.width * list_.stageSize.height);
        state.counters["shown_per_second"] =
            TICKS_PER_SECOND * static_cast<double>(shown_) / std::max(ticks_, 1);
    }

private:
    /// As a renderer would when it draws the frame, so that the pages have nothing left to upload.
    void takeUploads() {
        for (const DrawList::Batch& batch : list_.batches) {
            if (batch.page) {
                benchmark::DoNotOptimize(batch.page->takePending());
                benchmark::DoNotOptimize(batch.page->takePatches());
            }
        }
    }

    Stage& stage_;
    DrawList list_;
    FrameGate gate_;
    FrameDamage damage_;
    FrameCost cost_;
    double whole_ = 0;
    bool kept_ = false;
    int ticks_ = 0;
    int shown_ = 0;
};

} // namespace lumora::bench
