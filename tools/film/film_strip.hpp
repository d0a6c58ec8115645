#pragma once

#include "display/bitmap_font.hpp"
#include "resources/animation/anim_manager.hpp"

namespace lumora {

struct FilmLook {
    /// How many frames are shown, spread evenly over the clip, and how many stand in one row.
    int frames = 10;
    int columns = 10;
    /// The side of each frame's square, in pixels.
    int cell = 180;
    Rgb back = 0x39408F;
    /// The part of the clip's space that is shown; by default all that the clip ever covers.
    std::optional<Rect> view;
};

/// Frames of one clip side by side, under its name and measures. A cross marks the clip's origin.
class FilmStrip : public Node {
public:
    FilmStrip(AnimManager& animations, const std::string& clip, Font font, const FilmLook& look);

private:
    void addFrame(Node& cell, AnimSprite& sprite, const Rect& view);
    void addCaption(Node& parent, const std::string& text, double width);

    Font font_;
    FilmLook look_;
};

} // namespace lumora
