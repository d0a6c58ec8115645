#pragma once

#include "platform/cosmetic_random.hpp"

#include <string>
#include <string_view>

namespace lumora {

// An avatar id is a text: empty for none, the number of a built-in avatar that the player chose, that number
// behind `AVATAR_DEFAULT_PREFIX` when the game chose it, or the address of a picture.

/// The built-in avatars are numbered from 0, which is the silhouette.
inline constexpr int AVATARS_COUNT = 13;
inline constexpr std::string_view AVATAR_DEFAULT = "0";
inline constexpr std::string_view AVATAR_DEFAULT_PREFIX = "#def#";

/// Whether the game chose it, so that any other avatar wins over it.
[[nodiscard]] bool isDefaultAvatar(std::string_view id);
[[nodiscard]] std::string trimAvatarPrefix(std::string_view id);

/// A default avatar from `minValue` on. The first and the last come up half as often as the others.
[[nodiscard]] std::string getRandomAvatar(CosmeticRandom& random, int minValue = 0);
/// A face for a stranger in a list: never the silhouette, and hardly ever that of the entry before.
[[nodiscard]] std::string getRandomAvatarAfter(CosmeticRandom& random, std::string_view previous);

} // namespace lumora
