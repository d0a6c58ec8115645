/*
 * Lays avatars out in a grid on one texture and replaces single cells as photos arrive. paint
 * builds the first sheet without touching an atlas, and show puts it on the texture. Drawing only
 * queues patches, which upload hands to the page; until show has run, photos wait in early_ and
 * patches in drawn_, because the full sheet would otherwise cover them.
 */
#include "services/avatars/avatar_atlas.hpp"

#include "platform/image/bitmap_ops.hpp"

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

constexpr int PICTURE_PIXELS = AvatarAtlas::AVATAR_SIZE * AvatarAtlas::FINEST;
constexpr int WINDOW_PIXELS = AvatarAtlas::AVATAR_IMAGE_SIZE * AvatarAtlas::FINEST;

// The 60-unit picture sits in the middle of its 64-unit cell, 2 units from each edge. With 16
// columns, cell 17 is column 1, row 1, so its picture starts at 66, 66.
Rect pictureArea(int cell) {
    constexpr double SIDE = AvatarAtlas::AVATAR_SIZE;
    constexpr double INSET = (AvatarAtlas::AVATAR_FRAME - SIDE) / 2;
    const int column = cell % AvatarAtlas::COLUMNS;
    const int row = cell / AvatarAtlas::COLUMNS;
    return {column * AvatarAtlas::AVATAR_FRAME + INSET, row * AvatarAtlas::AVATAR_FRAME + INSET, SIDE, SIDE};
}

// An empty picture becomes a blank one of the full size, so that callers can copy the result
// without a check.
Bitmap atSide(const Bitmap& picture, int side) {
    if (picture.empty()) {
        return {side, side};
    }
    return picture.width() == side && picture.height() == side ? picture : scaled(picture, {side, side});
}

int sideOf(int pixelsPerUnit) {
    return AvatarAtlas::AVATAR_TEXTURE_SIZE * pixelsPerUnit;
}

Texture unpaintedAtlas(int pixelsPerUnit) {
    return Texture(std::make_shared<TexturePage>(
        PixelSize{sideOf(pixelsPerUnit), sideOf(pixelsPerUnit)},
        TexturePage::Options{.scale = static_cast<double>(pixelsPerUnit), .mipmaps = true}));
}

} // namespace

AvatarAtlas::AvatarAtlas(int pixelsPerUnit) : scale_(pixelsPerUnit), texture_(unpaintedAtlas(scale_)) {}

// Cells past the end of pictures get the placeholder, and pictures past the last cell are ignored.
AvatarAtlas::Painting AvatarAtlas::paint(const Bitmap& placeholder, const Bitmap& frame,
                                         const std::vector<Bitmap>& pictures, int pixelsPerUnit) {
    Bitmap sheet(sideOf(pixelsPerUnit), sideOf(pixelsPerUnit));
    const Bitmap empty = atSide(placeholder, AVATAR_SIZE * pixelsPerUnit);
    for (int cell = 0; cell < CELLS; ++cell) {
        const bool hasPicture = cell < std::ssize(pictures);
        const Bitmap picture =
            hasPicture ? atSide(pictures[static_cast<std::size_t>(cell)], AVATAR_SIZE * pixelsPerUnit)
                       : Bitmap();
        const Rect area = pictureArea(cell);
        copyInto(sheet, hasPicture ? picture : empty, static_cast<int>(area.x) * pixelsPerUnit,
                 static_cast<int>(area.y) * pixelsPerUnit);
    }
    // Mip-maps and opacity are read from the sheet, so both must be made before it is moved away.
    // The frame is kept at the finest size, 120 pixels, at either scale, since drawPhoto composes
    // at that size.
    std::vector<Bitmap> mipmaps = mipmapsOf(sheet);
    TexturePage::Opacity opacity = TexturePage::Opacity::of(sheet);
    return {std::move(sheet), std::move(mipmaps), std::move(opacity), atSide(frame, PICTURE_PIXELS)};
}

// The frame and shown_ must be set before the early photos are replayed: drawPhoto blends the
// frame over them, and would queue them again while shown_ is false.
void AvatarAtlas::show(Painting painting) {
    frame_ = std::move(painting.frame);
    texture_.page()->upload(std::move(painting.pixels), std::move(painting.opacity));
    texture_.page()->setMipmaps(std::move(painting.mipmaps));
    shown_ = true;
    for (const auto& [cell, fitted] : std::exchange(early_, {})) {
        drawPhoto(cell, fitted);
    }
    upload();
}

Bitmap AvatarAtlas::fitToWindow(const Bitmap& photo) {
    const int side = std::min(photo.width(), photo.height());
    // A photo of 300 by 200 gives a side of 200, cut from x = 50, and is then scaled to 88 by 88.
    const Bitmap square =
        cropped(photo, {(photo.width() - side) / 2, (photo.height() - side) / 2, side, side});
    return scaled(square, {WINDOW_PIXELS, WINDOW_PIXELS});
}

void AvatarAtlas::drawPicture(int cell, const Bitmap& picture) {
    const Rect area = pictureArea(cell);
    drawn_.push_back({atSide(picture, AVATAR_SIZE * scale_), static_cast<int>(area.x) * scale_,
                      static_cast<int>(area.y) * scale_});
}

void AvatarAtlas::drawPhoto(int cell, const Bitmap& fitted) {
    if (!shown_) {
        early_.emplace_back(cell, fitted);
        return;
    }
    // (120 - 88) / 2 leaves 16 pixels on each side. The photo goes in first, so that the frame
    // lies over its edges; at scale 1, drawPicture then halves the result to 60 pixels.
    constexpr int MARGIN = (PICTURE_PIXELS - WINDOW_PIXELS) / 2;
    Bitmap framed(PICTURE_PIXELS, PICTURE_PIXELS);
    copyInto(framed, fitted, MARGIN, MARGIN);
    blendInto(framed, frame_, 0, 0);
    drawPicture(cell, framed);
}

void AvatarAtlas::upload() {
    if (!shown_) {
        return;
    }
    for (TexturePage::Patch& patch : std::exchange(drawn_, {})) {
        texture_.page()->upload(std::move(patch));
    }
}

// The region is in design units, so scale_ plays no part here.
Texture AvatarAtlas::cell(int cell) const {
    return texture_.region(pictureArea(cell));
}

} // namespace lumora
