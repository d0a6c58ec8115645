#include "level/view/board/gem_layer.hpp"

#include "level/view/board/column_gaps.hpp"
#include "level/view/board/platform_track.hpp"
#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

using rules::Motion;

/// A swap starts this far in, so that the very next frame answers the finger.
constexpr double SWAP_HEAD_START = 0.1;
/// How much larger the gem in the player's hand grows, halfway across.
constexpr double SWAP_LIFT = 0.14;
/// A falling gem closes this share of its distance to the point that it chases, every frame.
constexpr double FALL_CHASE = 0.3333;

Point along(const Motion& motion, double ratio) {
    return between(centreOf(motion.from), centreOf(motion.to), ratio);
}

double alphaOf(const Motion& motion, double share) {
    return motion.born ? ease::out(share) : 1;
}

/// Only rows are bounded: a gem that grows at the side keeps its edge, so the clip reaches this far past
/// either side of the field.
constexpr double SIDE_MARGIN = FIELD_SIZE.width;

Rect rowsOf(double top, double bottom) {
    return {-SIDE_MARGIN, top, FIELD_SIZE.width + 2 * SIDE_MARGIN, bottom - top};
}

/// New gems come out from behind the edge of the board, rather than over the scenery above it. While the
/// field scrolls, the leaving rows show.
std::optional<Rect> framing(const rules::Play& play) {
    if (play.timeline().scroll) {
        return std::nullopt;
    }
    const Rect window = areaOf(play.board().enabledRect());
    return rowsOf(window.y, window.bottom());
}

/// The overlay that a new gem brings hides with it, though the layer of overlays is not bounded, since a
/// special's glow may reach past the board. Only a gem that is not yet wholly inside needs bounds of its own.
std::optional<Rect> entryWindow(const rules::Play& play, Point position) {
    const auto frame = framing(play);
    const bool inside =
        frame && position.y - GEM_SIZE / 2 >= frame->y && position.y + GEM_SIZE / 2 <= frame->bottom();
    return inside ? std::nullopt : frame;
}

/// A falling gem hides behind the field's edge, but also where its column has no cell: at its top or bottom
/// inside the board's frame, and in the gaps between its cells.
std::optional<Rect> columnWindow(const rules::Play& play, Point position, int x) {
    if (play.timeline().scroll) {
        return std::nullopt;
    }
    std::array<bool, rules::FIELD_SIZE_H> cells{};
    for (int y = 0; y < rules::FIELD_SIZE_H; ++y) {
        cells[y] = play.board().at({x, y}).hasTile();
    }
    const rules::CellRect frame = play.board().enabledRect();
    const auto rows = gemRows(cells, {frame.y, frame.y + frame.height}, position.y / GEM_SIZE);
    return rows ? std::optional(rowsOf(rows->first * GEM_SIZE, rows->end * GEM_SIZE)) : std::nullopt;
}

} // namespace

GemLayer::GemLayer(const PlayViewKit& kit, const BoardTextures& textures, const MoveHint& hint)
    : Node("GemLayer"),
      kit_(kit),
      play_(kit.play),
      textures_(textures),
      hint_(hint),
      images_(add("images")),
      overlays_(add("overlays")) {}

void GemLayer::update(FrameTime time) {
    if (const auto clip = framing(play_);
        clip != (images_.clip() ? std::optional(*images_.clip()) : std::nullopt)) {
        images_.setClip(clip);
    }
    showObjects();
    dropUnseen();
    for (auto& [id, entry] : entries_) {
        entry.view.window.reset();
        entry.view.swaying = false;
    }
    followHint();
    followSlidesAndShuffles();
    followFalls();
    followPlatforms();
    followSwaps();
    for (auto& [id, entry] : entries_) {
        entry.view.update(time);
    }
}

void GemLayer::hear(const event::LavaBorn& born) {
    if (Entry* entry = entryOf(born.gem.id);
        entry != nullptr && born.gem.type != layout_code::LAVA_UPGRADED) {
        entry->view.fadeIn();
    }
}

void GemLayer::hear(const event::SwapStarted& /*started*/) {
    const auto& swaps = play_.timeline().swaps;
    if (Entry* entry = swaps.empty() ? nullptr : entryOf(swaps.front().gem)) {
        entry->view.bringToFront();
    }
}

const GemView* GemLayer::find(rules::GemId id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second.view : nullptr;
}

GemLayer::Entry* GemLayer::entryOf(rules::GemId id) {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second : nullptr;
}

void GemLayer::show(const rules::Gem& gem, const Pose& pose) {
    if (gem.isFiller()) {
        return;
    }
    Entry* entry = entryOf(gem.id);
    if (entry == nullptr) {
        entry = &entries_.emplace(gem.id, Entry{GemView(kit_, textures_, images_, overlays_)}).first->second;
    }
    entry->seen = true;
    entry->view.show(gem);
    entry->view.pose = pose;
}

void GemLayer::showObjects() {
    ShownRows(play_).forEachSquare([this](rules::Cell cell, const rules::Square& square, double alpha) {
        if (square.gem) {
            show(*square.gem, {centreOf(cell), 1, alpha});
        }
    });
    for (const rules::Removal& removal : play_.timeline().removals) {
        if (const auto* gem = std::get_if<rules::Gem>(&removal.object)) {
            show(*gem, Pose::vanishing(removal.cell, shareOf(removal.span, play_)));
        }
    }
}

void GemLayer::dropUnseen() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (std::exchange(entry->second.seen, false)) {
            ++entry;
        } else {
            entry->second.view.remove();
            entry = entries_.erase(entry);
        }
    }
}

template <typename Move>
void GemLayer::follow(const std::vector<Motion>& motions, Move move) {
    for (const Motion& motion : motions) {
        if (Entry* entry = entryOf(motion.gem)) {
            move(*entry, motion, motion.span.progress(play_.now()));
        }
    }
}

void GemLayer::followSwaps() {
    const rules::Timeline& timeline = play_.timeline();
    follow(timeline.swaps, [&](Entry& entry, const Motion& motion, double progress) {
        const double share = std::min(progress, 1.0) * (timeline.swapReturns ? 2 : 1);
        const double way = ease::cosInOut(std::max(share, SWAP_HEAD_START));
        entry.view.pose.position = along(motion, way);
        if (&motion == &timeline.swaps.front()) {
            entry.view.pose.scale += SWAP_LIFT * std::sin(way * std::numbers::pi);
        }
    });
}

void GemLayer::followFalls() {
    follow(play_.timeline().falls, [this](Entry& entry, const Motion& motion, double progress) {
        const Point from = centreOf(motion.from);
        const Point to = centreOf(motion.to);
        if (progress == 0) {
            entry.falling = true;
        }
        const double last = progress > 0 ? entry.view.lastPosition().value_or(from).y : from.y;
        const double chased = std::lerp(last, along(motion, progress * progress).y, FALL_CHASE);
        const double y = progress >= rules::Timeline::FALL_END
                             ? to.y
                             : std::clamp(chased, std::min(from.y, to.y), std::max(from.y, to.y));
        entry.view.pose = {{to.x, y}, 1, alphaOf(motion, std::min(progress, 1.0))};
        entry.view.window = columnWindow(play_, entry.view.pose.position, motion.to.x);
        if (!entry.view.window && motion.born) {
            entry.view.window = entryWindow(play_, entry.view.pose.position);
        }
    });
    // The last gem to land ends the fall in the same frame, so a landing is told from where the gem is.
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        const rules::Gem* gem = play_.board().gem(cell);
        Entry* entry = gem != nullptr ? entryOf(gem->id) : nullptr;
        if (entry != nullptr && entry->falling && entry->view.pose.position == centreOf(cell)) {
            entry->falling = false;
            entry->view.land(play_.board().column(cell.x).gravity);
        }
    }
}

void GemLayer::followSlidesAndShuffles() {
    follow(play_.timeline().slides, [this](Entry& entry, const Motion& motion, double progress) {
        const double share = std::min(progress, 1.0);
        entry.view.pose = {along(motion, share), 1, alphaOf(motion, share)};
        if (motion.born) {
            entry.view.window = entryWindow(play_, entry.view.pose.position);
        }
    });
    follow(play_.timeline().shuffles, [](Entry& entry, const Motion& motion, double progress) {
        entry.view.pose.position = along(motion, ease::cosInOut(std::min(progress, 1.0)));
    });
}

void GemLayer::followPlatforms() {
    const auto& step = play_.timeline().platformStep;
    if (!step) {
        return;
    }
    for (const rules::PlatformRide& ride : step->rides) {
        if (Entry* entry = entryOf(ride.gem)) {
            const PlatformTrack track(play_.board().plan().platforms[ride.platform], ride.element);
            entry->view.pose = track.poseAt(shareOf(step->span, play_));
        }
    }
}

void GemLayer::followHint() {
    if (const auto sways = hint_.sways()) {
        for (const MoveHint::Sway& sway : *sways) {
            if (Entry* entry = entryOf(sway.gem)) {
                entry->view.pose.position = entry->view.pose.position + sway.offset;
                entry->view.swaying = true;
            }
        }
    }
}

} // namespace lumora
