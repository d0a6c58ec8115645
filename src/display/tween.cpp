/*
 * Turns elapsed time into an eased share and passes it to a list of tracks, each setting one
 * value. The chained calls only record what is wanted; `advance` does the work, starting the tween
 * once its delay is over and then showing each run.
 */
#include "display/tween.hpp"

#include "display/node.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// Keeps a tween of no length from dividing by zero, and an endless one from spinning.
constexpr double SHORTEST_RUN = 0.0001;

} // namespace

Tween& Tween::x(double to) {
    return property(&Node::x, &Node::setX, to);
}

Tween& Tween::y(double to) {
    return property(&Node::y, &Node::setY, to);
}

Tween& Tween::scaleX(double to) {
    return property(&Node::scaleX, &Node::setScaleX, to);
}

Tween& Tween::scaleY(double to) {
    return property(&Node::scaleY, &Node::setScaleY, to);
}

Tween& Tween::rotation(double to) {
    return property(&Node::rotation, &Node::setRotation, to);
}

Tween& Tween::alpha(double to) {
    return property(&Node::alpha, &Node::setAlpha, to);
}

Tween& Tween::tint(Rgb to) {
    // Only a maker is stored here; the present tint is read when `start` calls it.
    makers_.emplace_back([&node = target_, to]() -> Track {
        return [&node, from = node.tint(), to](double share) { node.setTint(mix(from, to, share)); };
    });
    return *this;
}

Tween& Tween::value(double from, double to, std::function<void(double)> set) {
    // With `from` given there is nothing to read later, so this is a track at once.
    tracks_.emplace_back([from, to, set = std::move(set)](double share) { set(std::lerp(from, to, share)); });
    return *this;
}

Tween& Tween::property(double (Node::*get)() const, void (Node::*set)(double), double to) {
    makers_.emplace_back([&node = target_, get, set, to]() -> Track {
        return
            [&node, set, from = (node.*get)(), to](double share) { (node.*set)(std::lerp(from, to, share)); };
    });
    return *this;
}

Tween& Tween::delay(double seconds) {
    // The delay is time below zero on the same clock, so a second call replaces the first.
    elapsed_ = -std::max(seconds, 0.0);
    return *this;
}

Tween& Tween::repeat(int runs) {
    // Zero still gives one run, as the count is checked after a run ends.
    runsLeft_ = runs;
    return *this;
}

Tween& Tween::reverse() {
    reverses_ = true;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::advance(double seconds) {
    const double duration = std::max(duration_, SHORTEST_RUN);
    elapsed_ += seconds;
    if (elapsed_ > 0 && !started_) {
        start();
    }
    // One long step can finish several runs. With a duration of 0.5 and `elapsed_` at 0.7, it
    // shows the end, carries 0.2 over and shows the next run at 0.4.
    while (elapsed_ > 0 && life_.alive()) {
        show(std::min(elapsed_ / duration, 1.0));
        // A track or `onUpdate_` may have removed the tween, which must then not complete.
        if (elapsed_ < duration || !life_.alive()) {
            return;
        }
        const bool counted = runsLeft_ != ENDLESS;
        if (counted && --runsLeft_ <= 0) {
            // Ended before the callback, which therefore finds the tween no longer alive.
            life_.end();
            if (onComplete_) {
                onComplete_();
            }
            return;
        }
        elapsed_ -= duration;
        backwards_ = reverses_ && !backwards_;
    }
}

void Tween::start() {
    started_ = true;
    if (onStart_) {
        // Called before the makers run, so properties that it sets become the starting values.
        onStart_();
    }
    for (const TrackMaker& make : makers_) {
        tracks_.push_back(make());
    }
}

void Tween::show(double ratio) {
    // A backward run retraces the same curve: a ratio of 0.25 asks it for 0.75.
    const double along = backwards_ ? 1 - ratio : ratio;
    // The ends are exact, whatever rounding the curve does.
    const double share = along <= 0 || along >= 1 ? along : easing_(along);
    for (const Track& track : tracks_) {
        track(share);
    }
    if (onUpdate_) {
        onUpdate_();
    }
}

} // namespace lumora
