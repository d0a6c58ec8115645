/*
 * Turns the children of a clip's frame 1 into a flat list of entries, decoding each child's name
 * into type, id and detail, and answers lookups by walking that list. The entries hold copies of
 * their text, so none of them refers to the frame once the constructor has ended. The order of the
 * children is kept, and both lookups depend on it.
 */
#include "flow/map/map_template.hpp"

#include "display/clips/clip_library.hpp"
#include "platform/arithmetic.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace lumora {
namespace {

constexpr std::string_view NAME_PREFIX = "name_";

/// Takes the text up to the next "_" off the front.
std::string_view takePiece(std::string_view& rest) {
    // From "spr_12_back" this takes "spr" and leaves "12_back". Without an underscore the whole
    // text is the piece, and min() keeps the removal within its length.
    const std::string_view piece = rest.substr(0, rest.find('_'));
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

// Rounds to one decimal place: 12.34 becomes 123 tenths, then 12.3.
double toTenths(double value) {
    return nearest(10 * value) / 10;
}

MapTemplateEntry readEntry(const ClipNode& mark) {
    MapTemplateEntry entry;
    std::string_view rest = mark.name;
    entry.type = takePiece(rest);
    const std::string_view id = takePiece(rest);
    // An id that is missing or does not start with a number leaves `entry.id` at 0.
    std::from_chars(id.data(), id.data() + id.size(), entry.id);
    entry.detail = takePiece(rest);
    entry.position = {toTenths(mark.position.x), toTenths(mark.position.y)};
    entry.scale = mark.scale;
    for (const ClipNode& child : mark.children) {
        // Where several children carry the prefix, the last one gives the name.
        if (child.name.starts_with(NAME_PREFIX)) {
            entry.name = child.name.substr(NAME_PREFIX.size());
        }
    }
    return entry;
}

} // namespace

MapTemplate::MapTemplate(const ClipLibrary& clips, std::string_view name) {
    if (const auto clip = clips.require(name)) {
        const ClipNode frame = clip->frame(1);
        std::ranges::transform(frame.children, std::back_inserter(entries_), readEntry);
    }
}

std::map<int, Point> MapTemplate::points() const {
    std::map<int, Point> points{{0, Point{}}};
    for (const MapTemplateEntry& entry : entries_) {
        if (entry.type == MAP_POINT) {
            points[entry.id] = entry.position;
        }
    }
    return points;
}

std::vector<MapTemplateEntry> MapTemplate::objects(std::string_view type, int id,
                                                   std::string_view detail) const {
    std::vector<MapTemplateEntry> found;
    std::ranges::copy_if(entries_, std::back_inserter(found), [&](const MapTemplateEntry& entry) {
        // An empty `detail` matches only marks that have none; it does not stand for any detail.
        return entry.type == type && entry.id == id && entry.detail == detail && !entry.name.empty();
    });
    return found;
}

} // namespace lumora
