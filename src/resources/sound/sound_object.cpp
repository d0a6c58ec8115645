/*
 * Decides whether a request for an effect adds a copy, replaces one or is dropped, judging the age
 * of each copy by its playing position. A copy leaves the list when its channel completes, which
 * frees its place.
 */
#include "resources/sound/sound_object.hpp"

#include "platform/clock.hpp"

#include <algorithm>

namespace lumora {
namespace {

bool hasPlayedFor(const AudioChannel& channel, double seconds) {
    return channel.positionMs() > seconds * MS_PER_SECOND;
}

} // namespace

SoundObject::SoundObject(Audio& audio, std::shared_ptr<const AudioClip> clip, const SoundProps& props,
                         double volume)
    : audio_(audio), clip_(std::move(clip)), props_(props), volume_(volume) {}

void SoundObject::play() {
    if (!clip_) {
        return;
    }
    if (channels_.empty()) {
        startChannel();
        return;
    }
    // The largest position marks the oldest copy. Both iterators can be dereferenced because the
    // empty list was dealt with above.
    const auto [newest, oldest] = std::ranges::minmax_element(channels_, {}, &AudioChannel::positionMs);
    if (std::ssize(channels_) < props_.maxChannels) {
        if (props_.minStartTime <= 0 || hasPlayedFor(**newest, props_.minStartTime)) {
            startChannel();
        }
    } else if (props_.canRestart && hasPlayedFor(**oldest, props_.minRestartTime)) {
        // Erasing first keeps the count within maxChannels. With the default props, a request at
        // 100 ms is dropped and one at 130 ms restarts the effect.
        channels_.erase(oldest);
        startChannel();
    }
}

void SoundObject::startChannel() {
    const int plays = props_.repeat >= SoundProps::ENDLESS ? Playback::FOREVER : std::max(props_.repeat, 1);
    auto channel = audio_.play(clip_, {.plays = plays, .volume = volume_});
    if (!channel) {
        return;
    }
    channel->completed.once(lifetime_, [this, done = channel.get()] {
        std::erase_if(channels_, [done](const auto& each) { return each.get() == done; });
    });
    channels_.push_back(std::move(channel));
}

} // namespace lumora
