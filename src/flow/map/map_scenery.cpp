#include "flow/map/map_scenery.hpp"

#include "display/viewport.hpp"
#include "resources/images/image_factory.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// How far ahead of the screen pictures are read: the scenery moves at about a third of the content's
/// speed, so that even a fast fling takes a dozen frames to cover this, and a picture is read in one or two.
constexpr double READ_AHEAD = MapScenery::PICTURE_SIZE / 2;
/// Behind, and on both sides at rest: enough that a small drag to and fro reads nothing again.
constexpr double KEEP_BEHIND = MapScenery::PICTURE_SIZE / 4;

} // namespace

MapScenery::MapScenery(const ImageFactory& images, const Viewport& viewport, Map::Place place,
                       int firstPicture, int count)
    : stream_(images.stream()), viewport_(viewport) {
    setTouchable(false);
    setBlend(Blend::Opaque);
    setBackdrop(true);
    for (int index = 0; index < count; ++index) {
        const auto stack = [index](Image& image) -> Image& {
            image.setSize(PICTURE_SIZE, PICTURE_SIZE);
            image.setY(-(index + 1) * PICTURE_SIZE);
            return image;
        };
        const bool bonus = place == Map::Place::Cave;
        Picture picture{.name = ImageFactory::mapBackName(firstPicture + index, bonus)};
        if (const Texture preview = stream_.preview(picture.name)) {
            Image& standIn = add<Image>(preview);
            standIn.setTouchable(false);
            picture.preview = stack(standIn);
        }
        picture.shown = stack(images.mapBackImage(*this, firstPicture + index, bonus));
        pictures_.push_back(std::move(picture));
    }
    stream_.arrived.connect(lifetime(), [this] { showWhatHasCome(); });
    showWhatHasCome();
}

MapScenery::~MapScenery() {
    stream_.keep({});
}

void MapScenery::follow() {
    // Heights above the origin, which grow upwards.
    const Rect area = viewport_.visibleArea();
    const double low = y() - area.bottom();
    const double high = y() - area.y;
    if (lastLow_ && low != *lastLow_) {
        direction_ = low - *lastLow_;
    }
    lastLow_ = low;
    std::vector<std::string> names;
    for (const int index : wanted(low, high, direction_, static_cast<int>(pictures_.size()))) {
        if (pictures_[index].preview) {
            names.push_back(pictures_[index].name);
        }
    }
    stream_.keep(std::move(names));
    showWhatHasCome();
}

std::vector<int> MapScenery::wanted(double low, double high, double direction, int count) {
    // Picture n spans n to n + 1 sizes.
    const double from = low - (direction < 0 ? READ_AHEAD : KEEP_BEHIND);
    const double to = high + (direction > 0 ? READ_AHEAD : KEEP_BEHIND);
    const auto gap = [&](int index) {
        const double start = index * PICTURE_SIZE;
        return std::max({0.0, start - high, low - start - PICTURE_SIZE});
    };
    std::vector<int> indices;
    for (int index = 0; index < count; ++index) {
        const double start = index * PICTURE_SIZE;
        if (start < to && start + PICTURE_SIZE > from) {
            indices.push_back(index);
        }
    }
    std::ranges::stable_sort(indices, {}, gap);
    return indices;
}

void MapScenery::showWhatHasCome() {
    for (Picture& picture : pictures_) {
        if (picture.preview) {
            const bool ready = stream_.ready(picture.name);
            if (picture.shown->visible() != ready) {
                picture.shown->setVisible(ready);
                picture.preview->setVisible(!ready);
            }
        }
    }
}

double MapScenery::parallaxY(const Viewport& viewport, int pictures, double contentHeight, double contentY) {
    const double screen = viewport.totalHeight;
    const double bottom = viewport.totalBottom;
    const double factor = (pictures * PICTURE_SIZE - screen) / std::max(contentHeight - screen, 1.0);
    return bottom + (contentY - bottom) * factor;
}

} // namespace lumora
