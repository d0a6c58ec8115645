#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The bar that fills with the score, and its three stars. A star that has been earned stays, even if an undo
/// takes the points back.
class ScoreBar final : public Node {
public:
    ScoreBar(const UiKit& ui, const std::array<int, 3>& thresholds);

    void show(double score);

    /// Where a star stands on the bar, and how large.
    struct StarMark {
        double x = 0;
        double scale = 1;
    };
    /// Stars of thresholds that lie close together are drawn smaller, so that they never overlap.
    [[nodiscard]] static std::array<StarMark, 3> starMarks(const std::array<double, 3>& places);

private:
    [[nodiscard]] double widthAt(double score) const;
    void dropStar(std::size_t index, double delay);

    const UiKit& ui_;
    std::array<int, 3> thresholds_;
    NineSlice* fill_ = nullptr;
    std::array<Image*, 3> stars_{};
    std::array<StarMark, 3> marks_{};
};

} // namespace lumora
