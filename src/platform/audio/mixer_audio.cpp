#include "platform/audio/mixer_audio.hpp"

#include "platform/arithmetic.hpp"
#include "platform/audio/timed_channel.hpp"
#include "platform/files.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <ranges>
#include <stdexcept>

namespace lumora {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr double BYTES_PER_MS = SAMPLE_RATE * SPEAKERS * sizeof(Sint16) / 1000.0;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

Chunk decodeEffect(std::string_view file) {
    return {Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
            &Mix_FreeChunk};
}

} // namespace

/// Music, which the mixer streams from its file; or an effect, kept as its file is on the disk and decoded
/// when it plays, since the mixer takes nothing but sound at the device's rate, in stereo: ten times the
/// size.
struct MixerAudio::Clip final : AudioClip {
    std::string file;
    /// Made and let go of again by the main thread alone.
    mutable Chunk effect{nullptr, &Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    double length = 0;

    [[nodiscard]] double lengthMs() const override { return length; }
};

class MixerAudio::Channel final : public TimedChannel {
public:
    Channel(MixerAudio& mixer, int voice, const std::shared_ptr<const AudioClip>& clip,
            const Playback& playback)
        : TimedChannel(mixer.scheduler_, clip, playback.plays),
          clip_(clip.get()),
          mixer_(mixer),
          voice_(voice),
          volume_(playback.volume) {
        mixer_.voices_[voice_] = this;
        applyVolume();
    }

    ~Channel() override {
        if (!holdsVoice()) {
            return;
        }
        mixer_.voices_[voice_] = nullptr;
        if (isMusic()) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(voice_);
        }
    }

    void setVolume(double volume) override {
        volume_ = volume;
        if (holdsVoice()) {
            applyVolume();
        }
    }

    void applyVolume() const {
        const int level = nearestInt(std::clamp(volume_ * mixer_.masterVolume_, 0.0, 1.0) * MIX_MAX_VOLUME);
        if (isMusic()) {
            Mix_VolumeMusic(level);
        } else {
            Mix_Volume(voice_, level);
        }
    }

    /// What it plays, for as long as it holds its voice.
    const AudioClip* const clip_;

private:
    [[nodiscard]] bool isMusic() const { return voice_ == MUSIC_VOICE; }
    /// New music takes the voice from the old.
    [[nodiscard]] bool holdsVoice() const { return mixer_.voices_[voice_] == this; }

    [[nodiscard]] bool stillSounding() const override {
        return holdsVoice() && (isMusic() ? Mix_PlayingMusic() : Mix_Playing(voice_)) != 0;
    }

    MixerAudio& mixer_;
    int voice_;
    double volume_;
};

MixerAudio::MixerAudio(Scheduler& scheduler) : scheduler_(scheduler) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(EFFECT_VOICES);
}

MixerAudio::~MixerAudio() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudio::load(const std::filesystem::path& file, AudioKind kind) {
    auto clip = std::make_shared<Clip>();
    if (kind == AudioKind::Effect) {
        clip->file = readFile(file).value_or("");
    }
    const std::scoped_lock lock(loading_);
    if (kind == AudioKind::Music) {
        clip->music.reset(Mix_LoadMUS(file.c_str()));
        clip->length = clip->music ? Mix_MusicDuration(clip->music.get()) * MS_PER_SECOND : 0;
        return clip->music ? clip : nullptr;
    }
    // Decoded once here, off the main thread, to learn that it decodes and how long it plays.
    const Chunk effect = decodeEffect(clip->file);
    clip->length = effect ? effect->alen / BYTES_PER_MS : 0;
    return effect ? clip : nullptr;
}

std::unique_ptr<AudioChannel> MixerAudio::play(std::shared_ptr<const AudioClip> clip,
                                               const Playback& playback) {
    const auto sound = std::dynamic_pointer_cast<const Clip>(clip);
    if (sound == nullptr || (!sound->music && !decoded(sound))) {
        return nullptr;
    }
    const auto voice = sound->music ? MUSIC_VOICE : freeEffectVoice();
    if (!voice) {
        return nullptr;
    }

    auto channel = std::make_unique<Channel>(*this, *voice, std::move(clip), playback);
    // The mixer counts plays of music, but repeats of an effect.
    const bool forever = playback.plays == Playback::FOREVER;
    const int plays = std::max(playback.plays, 1);
    const int result = sound->music ? Mix_PlayMusic(sound->music.get(), forever ? -1 : plays)
                                    : Mix_PlayChannel(*voice, sound->effect.get(), forever ? -1 : plays - 1);
    return result >= 0 ? std::move(channel) : nullptr;
}

void MixerAudio::setMasterVolume(double volume) {
    masterVolume_ = volume;
    for (const Channel* channel : voices_) {
        if (channel != nullptr) {
            channel->applyVolume();
        }
    }
}

bool MixerAudio::decoded(const std::shared_ptr<const Clip>& clip) {
    std::erase_if(decoded_, [&clip](const std::weak_ptr<const Clip>& held) {
        return held.expired() || held.lock() == clip;
    });
    if (!clip->effect) {
        const std::scoped_lock lock(loading_);
        clip->effect = decodeEffect(clip->file);
    }
    if (!clip->effect) {
        return false;
    }
    decoded_.push_back(clip);
    // The longest ago played go first, but none that is sounding.
    std::size_t held = 0;
    for (const std::weak_ptr<const Clip>& entry : std::views::reverse(decoded_)) {
        const auto other = entry.lock();
        if (!other) {
            continue;
        }
        held += other->effect->alen;
        if (held > DECODED_BYTES && !sounding(*other)) {
            held -= other->effect->alen;
            other->effect.reset();
        }
    }
    std::erase_if(decoded_, [](const std::weak_ptr<const Clip>& entry) {
        const auto other = entry.lock();
        return !other || !other->effect;
    });
    return true;
}

std::size_t MixerAudio::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& held : decoded_) {
        const auto clip = held.lock();
        bytes += clip && clip->effect ? clip->effect->alen : 0;
    }
    return bytes;
}

bool MixerAudio::sounding(const Clip& clip) const {
    // A channel holds its voice until it is dropped, whether or not the mixer has come to its end.
    return std::ranges::any_of(
        voices_, [&clip](const Channel* channel) { return channel != nullptr && channel->clip_ == &clip; });
}

std::optional<int> MixerAudio::freeEffectVoice() const {
    for (int voice = 0; voice < EFFECT_VOICES; ++voice) {
        if (voices_[voice] == nullptr) {
            return voice;
        }
    }
    return std::nullopt;
}

} // namespace lumora
