/*
 * Draws default avatars and tells them from others by the prefix that getRandomAvatar puts before
 * the number and trimAvatarPrefix takes off again.
 */
#include "core/avatar_id.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {

bool isDefaultAvatar(std::string_view id) {
    return id.starts_with(AVATAR_DEFAULT_PREFIX);
}

std::string trimAvatarPrefix(std::string_view id) {
    return std::string(isDefaultAvatar(id) ? id.substr(AVATAR_DEFAULT_PREFIX.size()) : id);
}

std::string getRandomAvatar(CosmeticRandom& random, int minValue) {
    // From minValue 1, a draw of 0.2 gives 1 + nearestInt(0.2 * 11) = 3.
    const int number = minValue + nearestInt(random.next() * (AVATARS_COUNT - 1 - minValue));
    return std::string(AVATAR_DEFAULT_PREFIX) + std::to_string(number);
}

std::string getRandomAvatarAfter(CosmeticRandom& random, std::string_view previous) {
    constexpr int FIRST_FACE = 1;
    constexpr int MAX_DRAWS = 10;
    std::string id = getRandomAvatar(random, FIRST_FACE);
    // Bounded, so a tenth draw that still equals previous is returned.
    for (int draws = 1; draws < MAX_DRAWS && id == previous; ++draws) {
        id = getRandomAvatar(random, FIRST_FACE);
    }
    return id;
}

} // namespace lumora
