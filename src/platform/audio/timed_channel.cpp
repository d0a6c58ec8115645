/*
 * Works out position and end from the clock; a timer set for the end asks whether sound still
 * comes, and asks again until none does, then emits completed.
 */
#include "platform/audio/timed_channel.hpp"

#include <cmath>

namespace lumora {
namespace {

constexpr double SILENCE_POLL_MS = 10;

} // namespace

TimedChannel::TimedChannel(Scheduler& scheduler, std::shared_ptr<const AudioClip> clip, int plays)
    : clock_(scheduler.clock()),
      clip_(std::move(clip)),
      start_(clock_.now()),
      durationMs_(plays == Playback::FOREVER ? HUGE_VAL : std::max(plays, 1) * clip_->lengthMs()),
      end_(scheduler) {
    // Played forever, it sets no timer and so never completes.
    if (plays != Playback::FOREVER) {
        end_.after(durationMs_, [this] { completeOnceSilent(); });
    }
}

double TimedChannel::positionMs() const {
    const auto elapsed = static_cast<double>(clock_.now() - start_);
    const double length = clip_->lengthMs();
    // Two plays of a 300 ms clip last 600 ms: 450 ms in, it reads 150; from 600 on, 300.
    return elapsed < durationMs_ && length > 0 ? std::fmod(elapsed, length) : length;
}

void TimedChannel::completeOnceSilent() {
    if (stillSounding()) {
        end_.after(SILENCE_POLL_MS, [this] { completeOnceSilent(); });
    } else {
        completed.emit();
    }
}

} // namespace lumora
