#pragma once

#include "display/clips/clip_node.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class ClipLibrary;

/// One mark of a template: a child named kind, id and detail, joined by "_".
struct MapTemplateEntry {
    std::string type;
    int id = 0;
    std::string detail;
    /// The picture or clip that stands there; empty when there is none.
    std::string name;
    Point position;
    Point scale{1, 1};
};

/// A clip whose children mark where things stand on a map. docs/CLIPS.md tells how one is written.
class MapTemplate {
public:
    static constexpr std::string_view MAP_POINT = "p";
    static constexpr std::string_view MAP_ANIM_FX = "anim";
    static constexpr std::string_view MAP_SPRITE = "spr";
    static constexpr std::string_view MAP_BONUS_CHEST = "chest";

    /// A clip that is not there gives a template without marks.
    MapTemplate(const ClipLibrary& clips, std::string_view name);

    /// By id. Of two with the same id the later counts, and point 0 is the origin unless it is marked.
    [[nodiscard]] std::map<int, Point> points() const;
    /// The marks that name a picture or a clip, from the back to the front.
    [[nodiscard]] std::vector<MapTemplateEntry> objects(std::string_view type, int id,
                                                        std::string_view detail = {}) const;

private:
    std::vector<MapTemplateEntry> entries_;
};

} // namespace lumora
