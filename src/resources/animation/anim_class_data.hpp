#pragma once

#include "display/clips/clip.hpp"
#include "display/painter.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// What a drawn part shows, which seldom changes from frame to frame. Records share these.
struct AnimLook {
    /// A place in `AnimClassData::textureNames`; none for a white quad.
    std::optional<std::size_t> texture;
    PictureOrigin origin;
    /// A quad's. It is measured in the parent's space, so the quad's own scale counts twice.
    Size size;

    bool operator==(const AnimLook&) const = default;
};

/// One thing that a frame draws, with all that it inherits from the parts above it worked in. Clips keep
/// thousands of these, so what stays the same moves to the look.
struct AnimImageInfo {
    /// From the part's own space to the clip's.
    Matrix matrix;
    Shade shade;
    /// A place in `AnimClassData::looks`.
    std::uint32_t look = 0;
    Blend blend = Blend::Normal;
    bool soft = false;
};

/// A clip flattened into draw records, which all its sprites share. A frame is read when first needed.
class AnimClassData {
public:
    using Frame = std::vector<AnimImageInfo>;

    AnimClassData(std::string className, Clip clip);

    [[nodiscard]] const std::string& className() const { return className_; }
    [[nodiscard]] int totalFrames() const { return clip_.totalFrames(); }
    /// `number` is from 1 to `totalFrames`. The result lasts as long as this object.
    const Frame& frame(int number);
    /// By frame from 0; empty where one has not been read.
    [[nodiscard]] const std::vector<std::optional<Frame>>& frames() const { return frames_; }
    /// Those of the frames read so far. The list only grows.
    [[nodiscard]] const std::vector<std::string>& textureNames() const { return textureNames_; }
    /// Those of the frames read so far. The list only grows.
    [[nodiscard]] const std::vector<AnimLook>& looks() const { return looks_; }
    [[nodiscard]] const AnimLook& lookOf(const AnimImageInfo& record) const { return looks_[record.look]; }

private:
    struct Inherited;

    void flatten(const ClipNode& node, const Inherited& parent, Frame& records);
    std::size_t textureIndex(std::string_view name);
    std::uint32_t lookIndex(const AnimLook& look);

    std::string className_;
    Clip clip_;
    std::vector<std::optional<Frame>> frames_;
    std::vector<std::string> textureNames_;
    std::vector<AnimLook> looks_;
};

} // namespace lumora
