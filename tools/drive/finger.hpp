#pragma once

#include "virtual_device.hpp"

namespace lumora::drive {

/// Input at a person's pace, through the same events as a window sends. Points are in stage pixels.
class Finger {
public:
    explicit Finger(VirtualDevice& device) : device_(device) {}

    void tap(Point point);
    void drag(Point from, Point to);
    /// Any other event, and a frame for it to take effect in.
    void send(const WindowEvent& event);

    /// Where a point of the design space lies on the stage.
    [[nodiscard]] Point onStage(Point design) const;

private:
    VirtualDevice& device_;
};

} // namespace lumora::drive
