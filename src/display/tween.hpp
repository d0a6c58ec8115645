#pragma once

#include "display/colour.hpp"
#include "display/easing.hpp"
#include "display/geometry.hpp"
#include "platform/lifetime.hpp"

#include <functional>
#include <vector>

namespace lumora {

class Node;

/// Moves properties of one node to new values over time. The node makes and owns it:
///
///     star.tween(0.5, ease::outBack).scale(1).alpha(1).delay(0.2).onComplete([this] { shine(); });
///
/// Each property starts from the value that it has when the delay is over. Times are in seconds, and the
/// game's pause does not stop them. Keep a `Handle<Tween>` to remove one tween of several.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(Node& target, double seconds, Easing easing)
        : target_(target), duration_(seconds), easing_(easing) {}

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& tint(Rgb to);
    /// Any other number.
    Tween& value(double from, double to, std::function<void(double)> set);

    Tween& delay(double seconds);
    /// Runs that many times in all.
    Tween& repeat(int runs);
    Tween& forever() { return repeat(ENDLESS); }
    [[nodiscard]] bool endless() const { return runsLeft_ == ENDLESS; }
    /// Every second run goes backwards.
    Tween& reverse();

    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);

    /// Stops where it is, without completing.
    void remove() { life_.end(); }
    [[nodiscard]] const Lifetime& lifetime() const { return life_; }

    void advance(double seconds);

private:
    static constexpr int ENDLESS = -1;

    /// Sets a property from the eased share of the way.
    using Track = std::function<void(double)>;
    /// Makes a track when the tween starts, from the value that the property has then.
    using TrackMaker = std::function<Track()>;

    Tween& property(double (Node::*get)() const, void (Node::*set)(double), double to);
    void start();
    void show(double ratio);

    Node& target_;
    double duration_;
    Easing easing_;
    /// Time into the current run; negative while waiting for it.
    double elapsed_ = 0;
    int runsLeft_ = 1;
    bool reverses_ = false;
    bool backwards_ = false;
    bool started_ = false;
    std::vector<TrackMaker> makers_;
    std::vector<Track> tracks_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;
    Lifetime life_;
};

} // namespace lumora
