/*
 * Flattens a clip's node tree into one list of draw records per frame, on demand. `frame` starts
 * `flatten` at the root, which carries matrix, colour, alpha, blend and softness down the tree and
 * adds a record for each node that draws. Texture names and looks are pooled across frames in
 * lists that are only appended to, so an index put in a record stays good.
 */
#include "resources/animation/anim_class_data.hpp"

#include "resources/animation/truncated_rgb.hpp"

#include <array>

namespace lumora {
namespace {

constexpr double ALPHA_FLOOR = 1.0 / 255;

/// The texture that a node of that name draws, if any.
std::optional<std::string_view> textureOf(std::string_view name) {
    constexpr std::array<std::string_view, 3> OWN_NAME_PREFIXES{"fx_", "over_", "boss_"};
    // This prefix is cut off, while a name with one of the others is the texture's name as it
    // stands: "fx_glow" stays "fx_glow".
    if (name.starts_with(ClipNode::IMAGE_PREFIX)) {
        return name.substr(ClipNode::IMAGE_PREFIX.size());
    }
    const bool drawn =
        std::ranges::any_of(OWN_NAME_PREFIXES, [name](auto prefix) { return name.starts_with(prefix); });
    return drawn ? std::optional(name) : std::nullopt;
}

} // namespace

struct AnimClassData::Inherited {
    Matrix matrix;
    Channels colour;
    double alpha = 1;
    Blend blend = Blend::Normal;
    bool soft = false;
};

AnimClassData::AnimClassData(std::string className, Clip clip)
    : className_(std::move(className)), clip_(std::move(clip)), frames_(clip_.totalFrames()) {}

const AnimClassData::Frame& AnimClassData::frame(int number) {
    // The list gets its full length in the constructor, so references handed out stay good. `at`
    // throws for a number outside 1 to `totalFrames`.
    std::optional<Frame>& records = frames_.at(number - 1);
    if (!records) {
        flatten(clip_.frame(number), {}, records.emplace());
        records->shrink_to_fit();
    }
    return *records;
}

void AnimClassData::flatten(const ClipNode& node, const Inherited& parent, Frame& records) {
    // The outermost blend other than Normal wins, and softness once set holds for everything
    // below.
    const Inherited own{
        .matrix = parent.matrix * node.matrix,
        .colour = {parent.colour.red * node.colour.red, parent.colour.green * node.colour.green,
                   parent.colour.blue * node.colour.blue},
        .alpha = parent.alpha * node.alpha,
        .blend = parent.blend != Blend::Normal ? parent.blend : node.blend,
        .soft = parent.soft || node.soft,
    };
    // Drops the node with everything beneath it: an alpha of 0.05 under one of 0.05 gives 0.0025,
    // which is below 1/255.
    if (own.alpha <= ALPHA_FLOOR) {
        return;
    }
    if (const auto texture = textureOf(node.name); texture || node.name.starts_with(ClipNode::QUAD_PREFIX)) {
        const AnimLook look{
            .texture = texture ? std::optional(textureIndex(*texture)) : std::nullopt,
            .origin = node.origin,
            .size = node.size,
        };
        // A node's record goes in before its children's, so they are drawn over it.
        records.push_back({
            .matrix = own.matrix,
            .shade = {truncatedRgb(own.colour), own.alpha},
            .look = lookIndex(look),
            .blend = own.blend,
            .soft = own.soft,
        });
    }
    for (const ClipNode& child : node.children) {
        flatten(child, own, records);
    }
}

std::size_t AnimClassData::textureIndex(std::string_view name) {
    const auto index =
        static_cast<std::size_t>(std::ranges::find(textureNames_, name) - textureNames_.begin());
    if (index == textureNames_.size()) {
        textureNames_.emplace_back(name);
    }
    return index;
}

std::uint32_t AnimClassData::lookIndex(const AnimLook& look) {
    // A clip has a few dozen looks at most, and each is sought once a record.
    const auto index = static_cast<std::size_t>(std::ranges::find(looks_, look) - looks_.begin());
    if (index == looks_.size()) {
        looks_.push_back(look);
    }
    return static_cast<std::uint32_t>(index);
}

} // namespace lumora
