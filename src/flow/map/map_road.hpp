#pragma once

#include "display/handle.hpp"
#include "display/node.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora {

class Image;
struct UiKit;

/// The pictures that a stretch of road is laid with: a few stones to vary, and the pad under a level button.
/// Without a pad, where the scenery has a ledge of its own, the stones run on nearly up to the stop.
struct RoadMaterial {
    std::array<std::string_view, 3> stones;
    std::string_view pad = {};
};

/// Where a road runs: maybe from a gate, through each stop, which gets a pad, and maybe on to another gate.
struct RoadCourse {
    std::optional<Point> start;
    std::vector<Point> stops;
    std::optional<Point> end;
};

/// A road of flat stones along a smooth curve through the stops of a map, in the order given. The stones are
/// spaced evenly and vary a little in size and angle, always alike, so the same map looks the same every
/// time. Every picture comes from the atlas of the map's buttons, so the whole road is drawn in one batch.
///
/// A stone that is laid again in another material does not pop: the new picture comes in under the old one
/// while that stays whole, and then the old one fades out. For that short while the stone is drawn twice;
/// at rest it is one picture again.
class MapRoad : public Node {
public:
    /// Which material to lay on a piece that lies at `place` of the content and reaches `reach` from it to
    /// either side and up and down: the half-sizes of its flat face.
    using MaterialAt = std::function<const RoadMaterial&(Point place, Size reach)>;

    /// From the old material to the new.
    static constexpr double CHANGE_SECONDS = 0.2;

    MapRoad(const UiKit& kit, const RoadCourse& course, const MaterialAt& materialAt);

protected:
    /// Lays each stone and pad again in the material that `materialAt` now gives for its place, in the same
    /// place and look, at once or `gradually`. Where a pad was laid, there is a pad still.
    void relay(const MaterialAt& materialAt, bool gradually);

private:
    struct Piece {
        Image* image;
        /// Where it lies, and how far its face reaches from there: the ground is read all over it.
        Point place;
        Size reach;
        /// Which of the material's stones; none for a pad.
        std::optional<std::size_t> look;
        const RoadMaterial* material;
        /// While it changes: the picture that it leaves, drawn over it, and how far the change has come,
        /// from 0 (all the old) to 1 (all the new).
        Handle<Image> leaving = {};
        const RoadMaterial* leavingMaterial = nullptr;
        double change = 1;
        /// Where the change runs to: 1 on to the new picture, 0 back to the leaving one.
        double heading = 1;
    };

    [[nodiscard]] std::string_view pictureOf(const Piece& piece, const RoadMaterial& material) const;
    void change(Piece& piece, const RoadMaterial& material);
    void changeAtOnce(Piece& piece, const RoadMaterial& material);
    /// Runs the change on to `to`, which is 1 to finish it and 0 to turn back to the leaving picture.
    void runChange(Piece& piece, double to);
    static void show(Piece& piece, double change);

    const UiKit& kit_;
    std::vector<Piece> pieces_;
};

} // namespace lumora
