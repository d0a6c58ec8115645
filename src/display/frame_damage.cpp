/*
 * Keeps the digests and places of the last frame's visible quads and compares them with the new
 * frame's to find which parts of the stage to draw again. `next` runs the steps in order: it
 * digests the frame, lets `changed` gather the places that differ into `areas_`, and then has
 * `join` round these to tiles and reduce them to a few rectangles. A null answer stands for the
 * whole stage. The answer points into `areas_`, so it holds only until the following call.
 * `quadsTouching` stands apart and picks the quads of one batch that matter to one such area.
 */
#include "display/frame_damage.hpp"

#include "display/frame_digest.hpp"
#include "display/hidden_quads.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace lumora {
namespace {

// Two negative sides would multiply to a positive area, so emptiness is tested first.
double areaOf(const Rect& area) {
    return area.empty() ? 0 : area.width * area.height;
}

/// The stage is marked in tiles of this many pixels.
constexpr double TILE = 32;

/// The tiles of the stage, row by row, with those that any of the areas touches marked.
class Tiles {
public:
    // Rounding up keeps the partial tile at the right and bottom edges: a stage 100 wide has 4
    // tiles across, the last reaching to 128.
    explicit Tiles(Size stage)
        : across_(static_cast<std::size_t>(std::ceil(stage.width / TILE))),
          down_(static_cast<std::size_t>(std::ceil(stage.height / TILE))),
          marked_(across_ * down_) {}

    void mark(const Rect& area) {
        // The first tile is rounded down and the one past the last is rounded up, so an area from
        // 30 to 70 marks tiles 0, 1 and 2. Negative places become 0 before the cast, since a
        // negative double has no defined unsigned value.
        const auto tile = [](double at, std::size_t count) {
            return std::min(count, static_cast<std::size_t>(std::max(0.0, at / TILE)));
        };
        const auto past = [](double at, std::size_t count) {
            return std::min(count, static_cast<std::size_t>(std::max(0.0, std::ceil(at / TILE))));
        };
        for (std::size_t y = tile(area.y, down_); y < past(area.bottom(), down_); ++y) {
            for (std::size_t x = tile(area.x, across_); x < past(area.right(), across_); ++x) {
                marked_[y * across_ + x] = true;
            }
        }
    }

    /// The runs of marked tiles, each joined with the run just above it where the two match.
    [[nodiscard]] std::vector<Rect> runs() const {
        std::vector<Rect> done;
        std::vector<Rect> above;
        for (std::size_t y = 0; y < down_; ++y) {
            std::vector<Rect> row;
            for (std::size_t x = 0; x < across_; ++x) {
                if (!marked_[y * across_ + x]) {
                    continue;
                }
                const double left = static_cast<double>(x) * TILE;
                // The exact comparison holds because both sides are whole multiples of the tile
                // size, which doubles represent without rounding.
                if (!row.empty() && row.back().right() == left) {
                    row.back().width += TILE;
                } else {
                    row.push_back({left, static_cast<double>(y) * TILE, TILE, TILE});
                }
            }
            // This runs for a row without marks too: nothing continues the runs above then, and
            // they move to `done`.
            stackRuns(above, std::move(row), done);
        }
        // Runs that reach the last row have had no row below to finish them.
        done.insert(done.end(), above.begin(), above.end());
        return done;
    }

private:
    std::size_t across_;
    std::size_t down_;
    std::vector<bool> marked_;
};

/// Joins the two areas that waste least together until no more than `most` are left.
void uniteUntil(std::vector<Rect>& areas, std::size_t most) {
    // The pixels that the joined box takes in beyond the two. Two single tiles with one tile
    // between them give 96 * 32 - 1024 - 1024 = 1024; areas that overlap can give less than 0.
    const auto waste = [](const Rect& a, const Rect& b) {
        return areaOf(a.united(b)) - areaOf(a) - areaOf(b);
    };
    while (areas.size() > most) {
        std::size_t best = 0;
        std::size_t with = 1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (waste(areas[i], areas[j]) < waste(areas[best], areas[with])) {
                    best = i;
                    with = j;
                }
            }
        }
        // `with` is always greater than `best`, so erasing it does not shift the joined area. That
        // area may now overlap others.
        areas[best] = areas[best].united(areas[with]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(with));
    }
}

} // namespace

std::vector<QuadRun> quadsTouching(const DrawList& list, const DrawList::Batch& batch, const Rect& area) {
    const Rect within = batch.scissor.intersected(area);
    std::vector<QuadRun> runs;
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
        if (DrawList::touched(list.quads[quad], within).empty()) {
            continue;
        }
        // A quad that was passed over breaks the run: touching quads 4, 5 and 7 give {4, 2} and
        // {7, 1}.
        if (!runs.empty() && runs.back().first + runs.back().count == quad) {
            ++runs.back().count;
        } else {
            runs.push_back({quad, 1});
        }
    }
    return runs;
}

const std::vector<Rect>* FrameDamage::next(const DrawList& frame, double shownScale) {
    const std::vector<Key> now = keysOf(frame, shownScale);
    const std::uint64_t backdrop = backdropOf(frame);
    const bool fresh = std::ranges::any_of(
        frame.batches, [](const DrawList::Batch& batch) { return batch.page && batch.page->fresh(); });
    // `changed` stands last because it is needed only when nothing else asks for the whole stage.
    // It compares with `keys_`, so the new keys may be stored only after it. Empty keys mean a
    // first frame, a call of `forget`, or a last frame without visible quads.
    const bool whole =
        keys_.empty() || fresh || backdrop != backdrop_ || frame.stageSize != stage_ || changed(now);
    keys_ = now;
    backdrop_ = backdrop;
    stage_ = frame.stageSize;
    if (whole) {
        return nullptr;
    }
    join(frame.stageSize);
    // The share is taken after joining, so it counts whole tiles and the waste of joined boxes. On
    // a stage of 640 by 320, which is 200 tiles, 120 tiles are just 0.6 and are still drawn as
    // areas; 121 ask for the whole.
    const double share = std::transform_reduce(areas_.begin(), areas_.end(), 0.0, std::plus<>(), areaOf) /
                         (frame.stageSize.width * frame.stageSize.height);
    return share > MOST_SHARE ? nullptr : &areas_;
}

// Hidden quads get no key, so their motion gives no area; when their cover goes, they appear as
// quads that came. The keys stay in drawing order, which `changed` relies on.
std::vector<FrameDamage::Key> FrameDamage::keysOf(const DrawList& frame, double shownScale) {
    const Rect stage{0, 0, frame.stageSize.width, frame.stageSize.height};
    const std::vector<bool> hidden = hiddenQuads(frame, shownScale);
    std::vector<Key> keys;
    keys.reserve(frame.quads.size());
    for (const DrawList::Batch& batch : frame.batches) {
        const std::uint64_t header = frame_digest::ofBatch(batch);
        const Rect scissor = batch.scissor.intersected(stage);
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (hidden[quad]) {
                continue;
            }
            // The batch's digest is the start of the quad's, so equal corners with another page
            // generation, blend or scissor count as a different quad.
            keys.push_back({frame_digest::ofQuad(header, frame.quads[quad]),
                            DrawList::touched(frame.quads[quad], scissor)});
        }
    }
    return keys;
}

// One chained digest is enough here, as any difference in the backdrop, its order included, has
// the whole stage drawn.
std::uint64_t FrameDamage::backdropOf(const DrawList& frame) {
    std::uint64_t digest = frame_digest::OFFSET;
    for (const DrawList::Batch& batch : frame.backdrop) {
        digest = frame_digest::mixValue(digest, frame_digest::ofBatch(batch));
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            digest = frame_digest::ofQuad(digest, frame.quads[quad]);
        }
    }
    return digest;
}

/// Gathers the places of the quads that came or went into `areas_`; true when the quads that stayed changed
/// their order, which may change any pixel where they overlap.
bool FrameDamage::changed(const std::vector<Key>& now) {
    // Counts are kept rather than a set, since equal quads may occur more than once. From A A B to
    // A B B, one A and one B are kept, and the places of the other A and the other B are gathered.
    std::unordered_map<std::uint64_t, int> before;
    for (const Key& key : keys_) {
        ++before[key.digest];
    }
    std::unordered_map<std::uint64_t, int> kept;
    std::vector<std::uint64_t> keptNow;
    areas_.clear();
    for (const Key& key : now) {
        if (int& left = before[key.digest]; left > 0) {
            --left;
            ++kept[key.digest];
            keptNow.push_back(key.digest);
        } else if (!key.bounds.empty()) {
            areas_.push_back(key.bounds);
        }
    }
    std::size_t order = 0;
    for (const Key& key : keys_) {
        if (int& left = kept[key.digest]; left > 0) {
            --left;
            // `kept` adds up to the length of `keptNow`, so `order` stays within it. From A B C to
            // C A B the first kept quads are A and C, which differ. Returning here leaves `areas_`
            // incomplete, but `next` then does not use it.
            if (keptNow[order++] != key.digest) {
                return true;
            }
        } else if (!key.bounds.empty()) {
            areas_.push_back(key.bounds);
        }
    }
    return false;
}

/// Marks the tiles that the areas touch, takes the runs of marked tiles row by row, joining each with the run
/// just above it where the two match, and then joins the two that waste least together until few enough are
/// left.
void FrameDamage::join(Size stage) {
    Tiles tiles(stage);
    for (const Rect& area : areas_) {
        tiles.mark(area);
    }
    areas_ = tiles.runs();
    uniteUntil(areas_, MOST_AREAS);
    const Rect whole{0, 0, stage.width, stage.height};
    for (Rect& area : areas_) {
        // Edge tiles may reach past the stage, so they are cut back before the share is measured.
        area = area.intersected(whole);
    }
}

} // namespace lumora
