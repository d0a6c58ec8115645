#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The ornamental frame around a box whose top-left corner is the origin.
class FrameBig : public Node {
public:
    FrameBig(const UiKit& kit, Size size, bool useSide = true);

    /// Of the box; the frame's shadow reaches a little beyond it.
    [[nodiscard]] Size size() const { return size_; }
    void setSize(double width, double height);

private:
    Size size_;
    NineSlice& frame_;
    Image& leftSide_;
    Image& rightSide_;
};

} // namespace lumora
