/*
 * Turns a tree of nodes into the quads and batches of a `DrawList`. `paint` walks the tree from
 * back to front and derives a `State` for each node from its parent's; `state_` points at the
 * current one, which the drawing calls made in `Node::draw` read. Those calls end in `place`,
 * which drops what cannot be seen, picks the batch and appends the corners, and then in `shade`,
 * which colours them. Batches refer to quads by index, so a quad is counted in its batch just
 * before it is appended.
 */
#include "display/painter.hpp"

#include "display/node.hpp"

namespace lumora {
namespace {

std::array<float, 4> vertexColour(Shade shade, double alpha, double brightness, Blend blend) {
    const Channels colour = channelsOf(shade.colour);
    const double opacity = alpha * shade.alpha;
    // Brightness scales the light but not the cover. With a node alpha of 0.5, a shade alpha of
    // 0.5 and a brightness of 2, a channel of 1 becomes 0.5 while the cover is 0.25.
    const double light = opacity * brightness;
    // With premultiplied colours, light that covers nothing is added: such quads share the normal batches.
    const double cover = blend == Blend::Add ? 0 : opacity;
    return {static_cast<float>(colour.red * light), static_cast<float>(colour.green * light),
            static_cast<float>(colour.blue * light), static_cast<float>(cover)};
}

Blend batchBlend(Blend blend, double alpha) {
    // An opaque quad overwrites what is behind it, so a faded one has to be blended normally to
    // let that show. The alpha tested is the node's, not the shade's.
    const bool fadedOpaque = blend == Blend::Opaque && alpha < 1;
    return blend == Blend::Add || fadedOpaque ? Blend::Normal : blend;
}

} // namespace

Painter::Painter(DrawList& list, Size stageSize) : list_(list) {
    // The list is filled afresh, so making a painter discards whatever it held before.
    list_.stageSize = stageSize;
    list_.quads.clear();
    list_.idleTicks.clear();
    list_.batches.clear();
    list_.backdrop.clear();
    stageState_.scissor = {0, 0, stageSize.width, stageSize.height};
}

void Painter::paint(const Node& node) {
    paint(node, stageState_);
    // Leaves later drawing calls in the stage's own space, also when the node was skipped.
    state_ = &stageState_;
}

void Painter::paint(const Node& node, const State& parent) {
    if (!node.attached_ || !node.visible_ || node.alpha_ <= 0) {
        return;
    }
    // Alpha and brightness multiply down the tree: 0.5 inside 0.5 gives 0.25. Blend and idle ticks
    // come from the nearest node that sets them, while idling, backdrop and bands only, once set,
    // hold for everything below.
    State state{parent.toStage * node.matrix(),
                parent.alpha * node.alpha_,
                parent.brightness * node.brightness_,
                node.blend_.value_or(parent.blend),
                parent.scissor,
                parent.idling || node.idling(),
                node.idleTicks_.value_or(parent.idleTicks),
                parent.backdrop || node.backdrop_,
                parent.bandsOnly || node.bandsOnly_};
    // Clips are intersected in stage space, so a child can narrow its parent's clip but not widen
    // it. When nothing is left, the whole subtree is skipped.
    if (node.clip_) {
        state.scissor = state.scissor.intersected(state.toStage.apply(*node.clip_));
        if (state.scissor.empty()) {
            return;
        }
    }
    state_ = &state;
    node.draw(*this);
    for (const auto& child : node.children_) {
        paint(*child, state);
    }
    // `state` lives in this call's stack frame, so `state_` must not point at it after the return.
    // The parent's next child also relies on finding this restored.
    state_ = &parent;
}

bool Painter::sees(const Rect& area) const {
    return state_->toStage.apply(area).overlaps(state_->scissor);
}

void Painter::fill(const Rect& area, const CornerShades& shades) {
    shade(place(*state_, nullptr, {}, area), *state_, shades);
}

void Painter::picture(const Texture& texture, const Rect& area, Shade tint) {
    whole(*state_, texture, area, tint);
}

void Painter::picture(const Texture& texture, const Rect& area, const CornerShades& shades) {
    // One quad covers the whole area here, without splitting by `parts()`, so the four shades run
    // across the full picture.
    shade(place(*state_, &texture, texture.coordinates(), area), *state_, shades);
}

void Painter::picture(const Texture& texture, const Rect& part, const Rect& area, Shade tint) {
    shade(place(*state_, &texture, texture.coordinatesOf(part), area), *state_, tint);
}

void Painter::piece(const Texture& texture, const Matrix& placement, Shade tint, std::optional<Blend> blend,
                    bool soft) {
    whole(pieceState(placement, blend, soft), texture, {0, 0, texture.width(), texture.height()}, tint);
}

void Painter::whole(const State& state, const Texture& texture, const Rect& area, Shade tint) {
    const std::vector<Rect>* parts = texture.parts();
    // Without parts there is a single quad. An empty texture takes this path too, which keeps the
    // divisions below from dividing by zero.
    if (parts == nullptr || texture.width() <= 0 || texture.height() <= 0) {
        shade(place(state, &texture, texture.coordinates(), area), state, tint);
        return;
    }
    // Parts are in the texture's units and are scaled to the area. For a texture 100 wide drawn
    // 200 wide, a part at 10 with a width of 30 lands at 20 with a width of 60.
    const double across = area.width / texture.width();
    const double down = area.height / texture.height();
    for (const Rect& part : *parts) {
        const Rect onArea{area.x + part.x * across, area.y + part.y * down, part.width * across,
                          part.height * down};
        shade(place(state, &texture, texture.coordinatesOf(part), onArea), state, tint);
    }
}

void Painter::plainPiece(Size size, const Matrix& placement, Shade tint, std::optional<Blend> blend,
                         bool soft) {
    const State state = pieceState(placement, blend, soft);
    shade(place(state, nullptr, {}, {0, 0, size.width, size.height}), state, tint);
}

Painter::State Painter::pieceState(const Matrix& placement, std::optional<Blend> blend, bool soft) const {
    // Works on a copy, so the placement, blend and softness of one piece do not reach the next.
    State state = *state_;
    state.toStage = state.toStage * placement;
    state.blend = blend.value_or(state.blend);
    state.soft = soft;
    return state;
}

// Returns null when nothing was added, which both `shade` overloads accept. Otherwise the corners
// still have no colour, and the caller sets it before another quad is appended.
DrawList::Corners* Painter::place(const State& state, const Texture* texture,
                                  const Texture::Coordinates& coordinates, const Rect& area) {
    TexturePage* page = texture != nullptr ? texture->page().get() : nullptr;
    const bool noPixels = texture != nullptr && (page == nullptr || page->evicted());
    if (noPixels || area.empty() || !state.toStage.apply(area).overlaps(state.scissor)) {
        return nullptr;
    }

    const Blend blend = batchBlend(state.blend, state.alpha);
    // Only what is laid over the frame as it stands can be drawn apart and laid over it afterwards.
    const bool soft = state.soft && blend == Blend::Normal;
    const std::shared_ptr<TexturePage> shared = page != nullptr ? texture->page() : nullptr;
    if (state.bandsOnly) {
        noteBackdrop(state, shared, blend);
    } else {
        const DrawList::Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
        // A quad that only the bands show may lie between two runs of the stage's.
        if (last == nullptr || last->page.get() != page || last->blend != blend ||
            last->scissor != state.scissor || last->soft != soft ||
            last->firstQuad + last->quadCount != list_.quads.size()) {
            list_.batches.push_back({shared, blend, state.scissor, list_.quads.size(), 0, soft});
        }
        ++list_.batches.back().quadCount;
        // A backdrop quad is stored once but counted in both lists, for the stage and for the
        // bands.
        if (state.backdrop) {
            noteBackdrop(state, shared, blend);
        }
    }

    const auto vertex = [&state](double x, double y, float u, float v) {
        const Point onStage = state.toStage.apply(Point{x, y});
        return DrawList::Vertex{static_cast<float>(onStage.x), static_cast<float>(onStage.y), u, v, {}};
    };
    // One entry for each quad, at the same index, so the two lists must grow together.
    list_.idleTicks.push_back(state.idling ? static_cast<std::uint8_t>(state.idleTicks) : 0);
    DrawList::Corners& corners = list_.quads.emplace_back();
    // Top left, top right, bottom left, bottom right: `CornerShades` is applied in this same
    // order.
    corners[0] = vertex(area.x, area.y, coordinates.left, coordinates.top);
    corners[1] = vertex(area.right(), area.y, coordinates.right, coordinates.top);
    corners[2] = vertex(area.x, area.bottom(), coordinates.left, coordinates.bottom);
    corners[3] = vertex(area.right(), area.bottom(), coordinates.right, coordinates.bottom);
    return &corners;
}

void Painter::noteBackdrop(const State& state, const std::shared_ptr<TexturePage>& page, Blend blend) {
    // The quad is not in the list yet, so the current size is the index it will get.
    const std::size_t quad = list_.quads.size();
    DrawList::Batch* last = list_.backdrop.empty() ? nullptr : &list_.backdrop.back();
    if (last == nullptr || last->page != page || last->blend != blend ||
        last->firstQuad + last->quadCount != quad) {
        list_.backdrop.push_back({page, blend, state.scissor, quad, 0});
    }
    ++list_.backdrop.back().quadCount;
}

void Painter::shade(DrawList::Corners* corners, const State& state, Shade shade) {
    if (corners == nullptr) {
        return;
    }
    // Takes the node's blend, not the batch's: an added quad sits in a normal batch and is told
    // apart only by its cover of 0.
    const auto colour = vertexColour(shade, state.alpha, state.brightness, state.blend);
    for (DrawList::Vertex& vertex : *corners) {
        vertex.colour = colour;
    }
}

void Painter::shade(DrawList::Corners* corners, const State& state, const CornerShades& shades) {
    for (std::size_t corner = 0; corners != nullptr && corner < shades.size(); ++corner) {
        (*corners)[corner].colour = vertexColour(shades[corner], state.alpha, state.brightness, state.blend);
    }
}

} // namespace lumora
