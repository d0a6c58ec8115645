/*
 * Collects the name prefixes of the guardian pictures that a level needs, each once, in the order
 * the board first calls for them.
 */
#include "resources/loading/guardian_pictures.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace lumora {
namespace {

/// By the kind of figure, the layout's code modulo `layout_code::BOSS`.
constexpr std::array<std::string_view, 3> KINDS{"stone", "plant", "fire"};

} // namespace

std::vector<std::string> guardianPictures(const LevelLayout& layout) {
    std::vector<std::string> pictures;
    const auto add = [&pictures](std::string name) {
        if (std::ranges::find(pictures, name) == pictures.end()) {
            pictures.push_back(std::move(name));
        }
    };
    for (const LayoutElement& element : layout.elements) {
        const auto kind = static_cast<std::size_t>(element.code % layout_code::BOSS);
        // The bound matters because a remainder of 3 or more would index past KINDS.
        if (!layout_code::isBoss(element.code) || kind >= KINDS.size()) {
            continue;
        }
        // A plant with detail 2 gives "boss_plant2_" and "boss_plant_"; a second plant with detail
        // 3 then adds only "boss_plant3_".
        add(fmt::format("boss_{}{}_", KINDS[kind], element.detail));
        add(fmt::format("boss_{}_", KINDS[kind]));
    }
    return pictures;
}

} // namespace lumora
