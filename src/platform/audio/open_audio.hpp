#pragma once

#include "platform/audio/audio.hpp"

namespace lumora {

class Log;
class Scheduler;

/// The desktop's sound device; if there is none, silence, with a warning.
[[nodiscard]] std::unique_ptr<Audio> openAudio(Scheduler& scheduler, Log& log);

} // namespace lumora
