#pragma once

#include "core/config/game_config.hpp"
#include "platform/clock.hpp"

namespace lumora {

/// What a new player starts with. It is read once per run, so a download changes it at the next start.
struct StartValues {
    /// How many digits follow `userName` in a default name.
    static constexpr std::size_t USERNAME_DEFAULT_TIMESTAMPSIZE = 8;

    std::string userName;
    int coins = 0;
    std::vector<int> boosters;
    Millis lifeRefillTime = 0;

    [[nodiscard]] static StartValues from(const GameConfig& config) {
        return {config.userNameDefault, config.coinsOnStart, config.boostersOnStart,
                config.liveRefillTime * MS_PER_SECOND};
    }

    [[nodiscard]] std::string defaultName(Instant now) const {
        return userName + std::to_string(now).substr(0, USERNAME_DEFAULT_TIMESTAMPSIZE);
    }

    [[nodiscard]] bool isDefaultName(std::string_view name) const {
        return name.starts_with(userName) && name.size() == userName.size() + USERNAME_DEFAULT_TIMESTAMPSIZE;
    }
};

} // namespace lumora
