#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The board's answers to a tap: the pulsing frame round the selected gem, and the stop sign on a cell where
/// a booster cannot go.
class CellMarks final : public Node {
public:
    explicit CellMarks(const PlayViewKit& kit);

    void update(FrameTime time);
    void refuse(rules::Cell cell);

private:
    const rules::Play& play_;
    Image& selector_;
    Image& stop_;
};

} // namespace lumora
