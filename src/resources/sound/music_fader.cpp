/*
 * Plays one music track at a time and moves its volume over time with a repeating timer. A change
 * of track runs in sequence: the current one fades out and stops, then the waiting one starts from
 * silence. Tracks are held by plain pointer, so they must outlive their use here.
 */
#include "resources/sound/music_fader.hpp"

#include <algorithm>
#include <utility>

namespace lumora {

MusicFader::MusicFader(Scheduler& scheduler, double fullVolume)
    : clock_(scheduler.clock()), fullVolume_(fullVolume), fade_(scheduler) {}

void MusicFader::fadeTo(MusicObject& track) {
    if (current_ != nullptr && current_ != &track) {
        // Another request during the fade replaces the waiting track, so only the last one asked
        // for is played.
        next_ = &track;
        fadeOut(FADE_TIME);
        return;
    }
    current_ = &track;
    next_ = nullptr;
    track.play(0);
    fadeIn();
}

void MusicFader::cutTo(MusicObject& track) {
    cutToSilence();
    current_ = &track;
    track.play(fullVolume_);
}

void MusicFader::fadeToSilence(double fadeTime) {
    next_ = nullptr;
    if (current_ != nullptr) {
        fadeOut(fadeTime);
    }
}

void MusicFader::cutToSilence() {
    fade_.cancel();
    next_ = nullptr;
    if (MusicObject* track = std::exchange(current_, nullptr)) {
        track->stop();
    }
}

void MusicFader::fadeIn() {
    fade_.cancel();
    if (current_->volume() >= fullVolume_) {
        return;
    }
    fade_.every(INTERVAL_TIME * MS_PER_SECOND,
                [this, from = current_->volume(), to = fullVolume_, start = clock_.now()] {
                    current_->setVolume(std::min(to, from + travelled(start, FADE_TIME)));
                    if (current_->volume() >= to) {
                        fade_.cancel();
                    }
                });
}

void MusicFader::fadeOut(double fadeTime) {
    fade_.every(INTERVAL_TIME * MS_PER_SECOND,
                [this, from = current_->volume(), fadeTime, start = clock_.now()] {
                    current_->setVolume(std::max(0.0, from - travelled(start, fadeTime)));
                    if (current_->volume() <= 0) {
                        finishFadeOut();
                    }
                });
}

void MusicFader::finishFadeOut() {
    // `cutToSilence` clears `next_`, so it is read first. With `current_` then null, `fadeTo`
    // starts the track at once.
    MusicObject* waiting = next_;
    cutToSilence();
    if (waiting != nullptr) {
        fadeTo(*waiting);
    }
}

double MusicFader::travelled(Millis start, double fadeTime) const {
    // The result is a share of volume 1, taken from the clock, so late ticks do not stretch a
    // fade. After 500 ms of a 2 second fade it is 0.25; a fade out from 0.5 therefore ends after 1
    // second.
    return static_cast<double>(clock_.now() - start) / (fadeTime * MS_PER_SECOND);
}

} // namespace lumora
