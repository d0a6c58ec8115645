/*
 * Remembers a track's volume apart from its channel, so setVolume before play has no lasting
 * effect: play overwrites it with startVolume.
 */
#include "resources/sound/music_object.hpp"

namespace lumora {

void MusicObject::play(double startVolume) {
    if (channel_) {
        return;
    }
    volume_ = startVolume;
    if (clip_) {
        channel_ = audio_.play(clip_, {.plays = Playback::FOREVER, .volume = volume_});
    }
}

void MusicObject::setVolume(double volume) {
    volume_ = volume;
    if (channel_) {
        channel_->setVolume(volume);
    }
}

} // namespace lumora
