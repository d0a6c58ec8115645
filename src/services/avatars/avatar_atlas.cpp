#include "services/avatars/avatar_atlas.hpp"

#include "platform/image/bitmap_ops.hpp"

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

constexpr int SCALE = AvatarAtlas::PIXELS_PER_UNIT;
constexpr int ATLAS_PIXELS = AvatarAtlas::AVATAR_TEXTURE_SIZE * SCALE;
constexpr int PICTURE_PIXELS = AvatarAtlas::AVATAR_SIZE * SCALE;
constexpr int WINDOW_PIXELS = AvatarAtlas::AVATAR_IMAGE_SIZE * SCALE;

Rect pictureArea(int cell) {
    constexpr double SIDE = AvatarAtlas::AVATAR_SIZE;
    constexpr double INSET = (AvatarAtlas::AVATAR_FRAME - SIDE) / 2;
    const int column = cell % AvatarAtlas::COLUMNS;
    const int row = cell / AvatarAtlas::COLUMNS;
    return {column * AvatarAtlas::AVATAR_FRAME + INSET, row * AvatarAtlas::AVATAR_FRAME + INSET, SIDE, SIDE};
}

Bitmap atPictureSize(const Bitmap& picture) {
    if (picture.empty()) {
        return {PICTURE_PIXELS, PICTURE_PIXELS};
    }
    const bool fits = picture.width() == PICTURE_PIXELS && picture.height() == PICTURE_PIXELS;
    return fits ? picture : scaled(picture, {PICTURE_PIXELS, PICTURE_PIXELS});
}

} // namespace

AvatarAtlas::AvatarAtlas(const Bitmap& placeholder, const Bitmap& frame)
    : frame_(atPictureSize(frame)),
      texture_(Texture::fromBitmap(Bitmap(ATLAS_PIXELS, ATLAS_PIXELS), {.scale = SCALE, .mipmaps = true})) {
    const Bitmap picture = atPictureSize(placeholder);
    for (int cell = 0; cell < CELLS; ++cell) {
        drawPicture(cell, picture);
        upload();
    }
}

Bitmap AvatarAtlas::fitToWindow(const Bitmap& photo) {
    const int side = std::min(photo.width(), photo.height());
    const Bitmap square =
        cropped(photo, {(photo.width() - side) / 2, (photo.height() - side) / 2, side, side});
    return scaled(square, {WINDOW_PIXELS, WINDOW_PIXELS});
}

void AvatarAtlas::drawPicture(int cell, const Bitmap& picture) {
    const Rect area = pictureArea(cell);
    drawn_.push_back(
        {atPictureSize(picture), static_cast<int>(area.x) * SCALE, static_cast<int>(area.y) * SCALE});
}

void AvatarAtlas::drawPhoto(int cell, const Bitmap& fitted) {
    constexpr int MARGIN = (PICTURE_PIXELS - WINDOW_PIXELS) / 2;
    Bitmap framed(PICTURE_PIXELS, PICTURE_PIXELS);
    copyInto(framed, fitted, MARGIN, MARGIN);
    blendInto(framed, frame_, 0, 0);
    drawPicture(cell, framed);
}

void AvatarAtlas::upload() {
    for (TexturePage::Patch& patch : std::exchange(drawn_, {})) {
        texture_.page()->upload(std::move(patch));
    }
}

Texture AvatarAtlas::cell(int cell) const {
    return texture_.region(pictureArea(cell));
}

} // namespace lumora
