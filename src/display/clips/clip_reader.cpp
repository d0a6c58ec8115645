/*
 * Turns indexed clip elements into trees of `ClipPart`. `Reader::clip` settles the variables,
 * takes the parts of the clip named by `like`, and appends its own. `appendParts` walks the
 * elements and picks a reader by tag; a `<use>` leads back into `clip` one level deeper. Any error
 * throws, so a clip is built whole or not at all.
 */
#include "display/clips/clip_reader.hpp"

#include "display/clips/clip_error.hpp"
#include "platform/arithmetic.hpp"

#include <fmt/core.h>

#include <array>

namespace lumora {
namespace {

// Counts the outermost clip, and steps through `like` as well as `<use>`. It ends a cycle with an
// error instead of endless recursion.
constexpr int MAX_NESTED_CLIPS = 16;
constexpr int MAX_FRAMES = 10000;
constexpr Point CENTRE{0.5, 0.5};
constexpr std::string_view PART_ATTRIBUTES =
    "name x y scale scaleX scaleY rotation skew alpha tint blend soft pivot delay speed loop from to";

struct Contents {
    std::vector<ClipPart> parts;
    int frames = 1;
};

Blend blendNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Blend>, 4> BLENDS{{{"normal", Blend::Normal},
                                                                        {"add", Blend::Add},
                                                                        {"multiply", Blend::Multiply},
                                                                        {"screen", Blend::Screen}}};
    for (const auto& [each, blend] : BLENDS) {
        if (each == name) {
            return blend;
        }
    }
    throw ClipError(fmt::format("there is no blend '{}'", name));
}

template <typename Value>
void readTrack(const ClipElement& element, const char* attribute, Track<Value>& track) {
    // Without the attribute, the track keeps the constant that `ClipPart` gives it.
    if (const auto text = element.text(attribute)) {
        track = Track<Value>::parse(*text);
    }
}

/// What every kind of part has. `ownAttributes` are those that its kind takes besides.
ClipPart readMotion(const ClipElement& element, std::string_view ownAttributes) {
    element.allowOnly(fmt::format("{} {}", PART_ATTRIBUTES, ownAttributes));
    ClipPart part;
    readTrack(element, "x", part.x);
    readTrack(element, "y", part.y);
    readTrack(element, "scale", part.scale);
    readTrack(element, "scaleX", part.scaleX);
    readTrack(element, "scaleY", part.scaleY);
    readTrack(element, "rotation", part.rotation);
    readTrack(element, "skew", part.skew);
    readTrack(element, "alpha", part.alpha);
    readTrack(element, "tint", part.tint);
    part.blend = blendNamed(element.text("blend").value_or("normal"));
    // Any text other than "true" leaves the part not soft.
    part.soft = element.text("soft") == "true";

    PartTiming& timing = part.timing;
    timing.delay = element.number("delay", timing.delay);
    timing.speed = element.number("speed", timing.speed);
    timing.loop = element.number("loop", timing.loop);
    timing.from = element.number("from", timing.from);
    timing.to = element.number("to", timing.to);
    return part;
}

// For a picture of 100 by 40, neither attribute gives the centre, (50, 20). A pivot of "10 5"
// alone is measured from the corner and gives (10, 5); with an anchor of "1 0" it gives (110, 5).
PictureOrigin readOrigin(const ClipElement& element) {
    const auto pivot = element.point("pivot");
    return {element.point("anchor").value_or(pivot ? Point{} : CENTRE), pivot.value_or(Point{})};
}

ClipPart readGroup(const ClipElement& element, std::string_view ownAttributes = {}) {
    ClipPart part = readMotion(element, ownAttributes);
    part.name = element.text("name").value_or("");
    // A group has no picture, so its pivot is a point among its children, where an image or a quad
    // puts it into `origin`.
    part.pivot = element.point("pivot").value_or(Point{});
    return part;
}

ClipPart readImage(const ClipElement& element) {
    ClipPart part = readMotion(element, "texture anchor");
    part.texture = Track<std::string>::parse(element.requiredText("texture"));
    part.origin = readOrigin(element);
    return part;
}

ClipPart readQuad(const ClipElement& element) {
    ClipPart part = readMotion(element, "width height anchor");
    part.name = ClipNode::QUAD_PREFIX;
    // The size is a pair of plain numbers, not tracks, so keys are refused here; a quad changes
    // size over time through its scale.
    part.size = {clipNumber(element.requiredText("width")), clipNumber(element.requiredText("height"))};
    part.origin = readOrigin(element);
    return part;
}

// Adjusts the timing of the `<use>` itself. "hold" changes nothing, because the inner part already
// rests on its last frame.
void applyPlay(std::string_view play, int frames, PartTiming& timing) {
    if (play == "once") {
        // Narrows the range that the element gave: with 30 frames and `from` 5, the part exists
        // from 5 to 30.
        timing.from = std::max(timing.from, 1.0);
        timing.to = std::min<double>(timing.to, frames);
    } else if (play == "loop") {
        // The last frame is taken to match the first, so 31 frames make a cycle of 30 and frame 31
        // shows frame 1 again. A clip of one frame gets 0, which means no cycle. A `loop` on the
        // element wins.
        timing.loop = timing.loop > 0 ? timing.loop : frames - 1;
    } else if (play != "hold") {
        throw ClipError(fmt::format("play='{}' is none of hold, once and loop", play));
    }
}

/// Reads the elements that may lead to other clips, and knows how deep that has led.
class Reader {
public:
    explicit Reader(const ClipIndex& index, int depth = 0) : index_(index), depth_(depth) {}

    [[nodiscard]] Contents clip(std::string_view name, ClipVariables handed) const {
        const auto found = index_.find(name);
        if (found == index_.end()) {
            throw ClipError(fmt::format("there is no clip '{}'", name));
        }
        if (depth_ >= MAX_NESTED_CLIPS) {
            throw ClipError(fmt::format("'{}' contains itself", name));
        }
        found->second.allowOnly("name frames with like");
        // `merge` keeps what is already in `handed`, so the clip's own `with` supplies defaults:
        // "size=10" here gives way to a "size=20" from the user.
        handed.merge(found->second.assignments());
        const ClipElement element = found->second.with(handed);
        const Reader inner(index_, depth_ + 1);

        const auto model = element.text("like");
        // The model gets the merged variables, so they win over its own defaults in turn. Its
        // parts come first and thus lie behind those appended next.
        Contents contents = model ? inner.clip(*model, handed) : Contents{};
        inner.appendParts(element, contents.parts);
        // Without `frames`, the length is the model's, or 1 when there is no model.
        contents.frames = nearestInt(element.number("frames", contents.frames));
        if (contents.frames < 1 || contents.frames > MAX_FRAMES) {
            throw ClipError(fmt::format("'{}' must have from 1 to {} frames", name, MAX_FRAMES));
        }
        return contents;
    }

private:
    void appendParts(const ClipElement& parent, std::vector<ClipPart>& parts) const {
        for (const ClipElement& element : parent.children()) {
            // The reference into `parts` holds during the recursion, since the inner call adds
            // only to the new part's children. Elements inside a `<use>` land after the used clip,
            // and so in front of it.
            appendParts(element, parts.emplace_back(part(element)).children);
        }
    }

    [[nodiscard]] ClipPart part(const ClipElement& element) const {
        const std::string_view tag = element.tag();
        if (tag == "group") {
            return readGroup(element);
        }
        if (tag == "image") {
            return readImage(element);
        }
        if (tag == "quad") {
            return readQuad(element);
        }
        if (tag == "use") {
            return use(element);
        }
        throw ClipError(fmt::format("<{}> is not a part", tag));
    }

    [[nodiscard]] ClipPart use(const ClipElement& element) const {
        ClipPart part = readGroup(element, "clip with play");
        // The assignments are worked out with the variables of the clip that contains the `<use>`,
        // then handed to the used one.
        Contents used = clip(element.requiredText("clip"), element.assignments());
        applyPlay(element.text("play").value_or("hold"), used.frames, part.timing);
        // The used clip goes into a part of its own, so that `restsAfter` stops its contents alone
        // and not the other children of the `<use>`.
        part.children.push_back({.timing = {.restsAfter = used.frames}, .children = std::move(used.parts)});
        return part;
    }

    const ClipIndex& index_;
    int depth_;
};

} // namespace

Clip readClip(const ClipIndex& index, std::string_view name) {
    Contents contents = Reader(index).clip(name, {});
    // The root has default tracks and no name; it only holds the parts together.
    return {ClipPart{.children = std::move(contents.parts)}, contents.frames};
}

} // namespace lumora
