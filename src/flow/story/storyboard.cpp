/*
 * Keeps the slide paths of the story scenes in constant tables and looks them up by scene number.
 */
#include "flow/story/storyboard.hpp"

#include <array>

namespace lumora {
namespace {

// The first row slides a picture from x -100 to x 15, at y 14.
constexpr std::array<StoryPage, 4> CUT_SCENE_1{{
    {-100, 15, 14},
    {100, 15, 498},
    {-100, 15, 1038},
    {100, 15, 1548},
}};

constexpr std::array<StoryPage, 3> CUT_SCENE_2{{
    {-85, 15, 14},
    {238, 138, 694},
    {-85, 15, 1374},
}};

constexpr std::array<StoryPage, 3> CUT_SCENE_3{{
    {-85, 15, 14},
    {248, 148, 699},
    {-85, 15, 1374},
}};

} // namespace

// The spans view static tables, so they stay valid after the call.
std::span<const StoryPage> storyboard(int scene) {
    switch (scene) {
    case 1: return CUT_SCENE_1;
    case 2: return CUT_SCENE_2;
    case 3: return CUT_SCENE_3;
    default: return {};
    }
}

} // namespace lumora
