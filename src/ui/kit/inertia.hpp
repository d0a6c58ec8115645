#pragma once

namespace lumora {

class EventFlow;

/// The feel of one scrolled axis: the content trails the finger by a smoothed step, and glides on once it is
/// let go. The decay is per frame, not per second.
class Inertia {
public:
    /// Design units that a finger must travel before a touch becomes a drag.
    static constexpr int DRAG_THRESHOLD = 16;
    /// Design units that one notch of a mouse wheel sends the content, about a tenth of the screen.
    static constexpr double WHEEL_NOTCH = 200;

    /// The positions that the content may take.
    struct Range {
        double min = 0;
        double max = 0;
    };

    explicit Inertia(double decay) : decay_(decay) {}

    /// Stops a glide where it is, and forgets the last drag.
    void stop();
    /// Where the content goes when the finger has moved by `step`.
    [[nodiscard]] double drag(double position, double step, Range range);
    /// Starts the glide, if the content was moving.
    void release() { gliding_ = velocity_ != 0; }
    /// Glides that much further, as a wheel or a touchpad asks: quick turns add up, a turn back starts
    /// afresh.
    void fling(double travel);
    /// Takes a turn of the mouse wheel by `notches` along this axis, a glide of WHEEL_NOTCH to a notch: the
    /// wheel goes no further up the tree, and, with `letGoOfPress`, a button pressed under it lets go. False
    /// for a turn of no notch, which is left to others.
    bool wheel(double notches, EventFlow& flow, bool letGoOfPress);

    [[nodiscard]] bool gliding() const { return gliding_; }
    /// Where the content is one frame later. It comes to rest on a whole unit.
    [[nodiscard]] double glide(double position, Range range);

private:
    double decay_;
    double velocity_ = 0;
    bool gliding_ = false;
};

} // namespace lumora
