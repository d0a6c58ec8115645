#pragma once

#include "display/clips/clip.hpp"
#include "display/painter.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// One thing that a frame draws, with all that it inherits from the parts above it worked in.
struct AnimImageInfo {
    /// A place in `AnimClassData::textureNames`; none for a white quad.
    std::optional<std::size_t> texture;
    Shade shade;
    Blend blend = Blend::Normal;
    /// From the part's own space to the clip's.
    Matrix matrix;
    PictureOrigin origin;
    /// A quad's. It is measured in the parent's space, so the quad's own scale counts twice.
    Size size;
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

private:
    struct Inherited;

    void flatten(const ClipNode& node, const Inherited& parent, Frame& records);
    std::size_t textureIndex(std::string_view name);

    std::string className_;
    Clip clip_;
    std::vector<std::optional<Frame>> frames_;
    std::vector<std::string> textureNames_;
};

} // namespace lumora
