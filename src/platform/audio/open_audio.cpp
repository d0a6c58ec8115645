#include "platform/audio/open_audio.hpp"

#include "platform/audio/mixer_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/log.hpp"

namespace lumora {

std::unique_ptr<Audio> openAudio(Scheduler& scheduler, Log& log) {
    try {
        return std::make_unique<MixerAudio>(scheduler);
    } catch (const std::runtime_error& error) {
        log.warning("There is no sound device ({}); the game runs silently.", error.what());
        return std::make_unique<SilentAudio>(scheduler);
    }
}

} // namespace lumora
