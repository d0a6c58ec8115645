#pragma once

#include "display/clips/clip_node.hpp"
#include "display/clips/track.hpp"

#include <limits>
#include <optional>

namespace lumora {

/// How a part's own time follows its parent's. Frames count from 1 and may be fractions.
struct PartTiming {
    double delay = 0;
    double speed = 1;
    /// The length of a cycle; 0 for none.
    double loop = 0;
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    /// Set for a used clip, whose time stands still before its first frame and after this one.
    std::optional<int> restsAfter;

    /// Nothing while the part does not exist.
    [[nodiscard]] std::optional<double> ownFrame(double parentFrame) const;
};

/// One part of a clip over all its frames, with the parts that hang on it.
struct ClipPart {
    /// The texture that draws nothing.
    static constexpr std::string_view NO_TEXTURE = "none";

    std::string name;
    /// Only an image has one.
    std::optional<Track<std::string>> texture;
    /// Only a quad has one.
    Size size;
    PictureOrigin origin;
    /// Among the children.
    Point pivot;

    Track<double> x{0};
    Track<double> y{0};
    Track<double> scale{1};
    Track<double> scaleX{1};
    Track<double> scaleY{1};
    /// Both in degrees.
    Track<double> rotation{0};
    Track<double> skew{0};
    Track<double> alpha{1};
    Track<Rgb> tint{WHITE};
    Blend blend = Blend::Normal;
    /// Soft light, which may be drawn at a lower resolution.
    bool soft = false;

    PartTiming timing;
    std::vector<ClipPart> children;

    /// How it stands in a frame of its own time.
    [[nodiscard]] ClipNode pose(double frame) const;
};

} // namespace lumora
