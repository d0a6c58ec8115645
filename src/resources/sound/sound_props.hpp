#pragma once

#include <functional>
#include <map>
#include <string>

namespace lumora {

/// How an effect behaves when it is asked for while it is still sounding.
struct SoundProps {
    static constexpr int ENDLESS = 9999999;
    static constexpr double RESTART_TIME_DEFAULT = 0.12;
    static constexpr double START_TIME_DEFAULT = 0;

    /// 0 and 1 both sound once.
    int repeat = 0;
    int maxChannels = 1;
    /// With every channel in use, the oldest may give way once it has played for `minRestartTime` seconds.
    bool canRestart = true;
    double minRestartTime = RESTART_TIME_DEFAULT;
    /// Seconds that the newest copy must have played before another joins it.
    double minStartTime = START_TIME_DEFAULT;
};

using SoundsConfig = std::map<std::string, SoundProps, std::less<>>;

} // namespace lumora
