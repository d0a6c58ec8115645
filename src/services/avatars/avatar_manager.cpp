/*
 * Gives each avatar id a cell in the atlas and hands out images that show that cell. The
 * constructor reserves cells for the built-in avatars and has a worker paint them. An unknown id
 * takes the next free cell, and a web address also starts a download, whose photo is drawn into
 * that cell later. Images can be handed out before either has finished.
 */
#include "services/avatars/avatar_manager.hpp"

#include "platform/log.hpp"
#include "platform/workers.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr double IMAGE_SCALE = 1.9;
constexpr int PLACEHOLDER_CELL = 0;
constexpr std::string_view PLACEHOLDER = "avatar_placeholder";
constexpr std::string_view FRAME = "avatar_frame";

// A stage scale of 1 gives 1.9 and so two pixels to a unit; 0.5 gives 0.95, for which one is
// enough.
int pixelsPerUnitAt(double stageScale) {
    return stageScale * IMAGE_SCALE > 1 ? AvatarAtlas::FINEST : 1;
}

std::string builtInName(int number) {
    return "avatar_" + std::to_string(number);
}

// Setting the bit folds capitals, so "HTTP" matches as well. An id shorter than four letters
// fails, because the lengths differ. This tests just the start; the loader checks the whole
// address.
bool isRemote(std::string_view id) {
    constexpr std::string_view SCHEME = "http";
    constexpr char LOWER_CASE_BIT = 0x20;
    return std::ranges::equal(id.substr(0, SCHEME.size()), SCHEME,
                              [](char letter, char lower) { return (letter | LOWER_CASE_BIT) == lower; });
}

} // namespace

AvatarManager::AvatarManager(const AvatarPictures& pictures, HttpClient& http, Workers& workers,
                             Scheduler& scheduler, Log& log, double stageScale)
    : atlas_(pixelsPerUnitAt(stageScale)),
      loader_(http, workers, log),
      log_(log),
      avatars_{""},
      refresh_(scheduler) {
    // Cell 0 is the placeholder, so avatar 7 lies in cell 8. The list of pictures in paint must
    // keep the same order.
    for (int number = 0; number < AVATARS_COUNT; ++number) {
        avatars_.push_back(std::to_string(number));
    }
    paint(pictures, workers, pixelsPerUnitAt(stageScale));
}

void AvatarManager::paint(const AvatarPictures& pictures, Workers& workers, int pixelsPerUnit) {
    struct Painted {
        AvatarAtlas::Painting painting;
        std::vector<std::string> unread;
    };
    workers.run(
        lifetime_,
        [pictures, pixelsPerUnit] {
            Painted painted;
            const auto read = [&](const std::string& name) {
                Bitmap picture = pictures(name);
                if (picture.empty()) {
                    // Names are collected here and logged in the completion handler, so the worker
                    // does not use the log.
                    painted.unread.push_back(name);
                }
                return picture;
            };
            const Bitmap placeholder = read(std::string(PLACEHOLDER));
            const Bitmap frame = read(std::string(FRAME));
            std::vector<Bitmap> builtIn{placeholder};
            for (int number = 0; number < AVATARS_COUNT; ++number) {
                builtIn.push_back(read(builtInName(number)));
            }
            painted.painting = AvatarAtlas::paint(placeholder, frame, builtIn, pixelsPerUnit);
            return painted;
        },
        [this](Painted painted) {
            for (const std::string& name : painted.unread) {
                log_.missing("WARNING! Assets, picture '{}' not found!", name);
            }
            atlas_.show(std::move(painted.painting));
            atlasPainted.emit(atlas_.texture().page());
        });
}

std::unique_ptr<Image> AvatarManager::getImage(std::string_view id) {
    auto image = std::make_unique<Image>(atlas_.cell(cellOf(id)));
    image->setTouchable(false);
    image->centrePivot();
    image->setScale(IMAGE_SCALE);
    return image;
}

int AvatarManager::cellOf(std::string_view id) {
    const std::string key = trimAvatarPrefix(id);
    // For an unknown key the search ends at the size of the list, which is also the index that
    // push_back fills below.
    const int cell = static_cast<int>(std::ranges::find(avatars_, key) - avatars_.begin());
    if (cell < std::ssize(avatars_)) {
        return cell;
    }
    // Returning before push_back keeps the list no longer than the atlas has cells, 256.
    if (cell >= AvatarAtlas::CELLS) {
        log_.warning("WARNING! AvatarManager createAvatarTexture - count of avatars out of limit(max={}), "
                     "return default image.",
                     AvatarAtlas::CELLS);
        return PLACEHOLDER_CELL;
    }

    // Recorded before the download starts, so a second request for the same address finds this
    // cell and does not fetch again, even if the first attempt failed.
    avatars_.push_back(key);
    if (isRemote(id)) {
        loader_.load(key, [this, cell](const Bitmap& photo) {
            atlas_.drawPhoto(cell, photo);
            // Photos drawn before the delay ends are taken by the same upload.
            refresh_.after(REFRESH_DELAY, [this] { atlas_.upload(); });
        });
    }
    return cell;
}

} // namespace lumora
