#include "platform/audio/mixer_audio.hpp"

#include "platform/arithmetic.hpp"
#include "platform/audio/sound_length.hpp"
#include "platform/audio/timed_channel.hpp"
#include "platform/files.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <fstream>
#include <ranges>
#include <stdexcept>

namespace lumora {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr double BYTES_PER_MS = SAMPLE_RATE * SPEAKERS * sizeof(Sint16) / 1000.0;
/// Of music as it is stored: 8 kbit/s, the least that MP3 knows.
constexpr double LOWEST_BYTES_PER_MS = 1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

/// The sound library prints to the terminal whatever goes wrong as it looks for a device, line by line, even
/// when the caller is told and says it in a sentence of its own; so it is told to say nothing.
void ignoreSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                        const char* /*format*/, ...) {}

/// Of the game's own kinds of sound, told apart by their first bytes. Given any other, the mixer would try
/// each of its decoders on it, MIDI's among them, which reads a whole sound font first.
std::optional<Mix_MusicType> kindOf(std::string_view head) {
    constexpr unsigned MARK = 0xFF;
    constexpr unsigned FRAME_SYNC = 0xE0;
    if (head.starts_with("RIFF")) {
        return MUS_WAV;
    }
    const bool frame = head.size() >= 2 && static_cast<unsigned char>(head[0]) == MARK &&
                       (static_cast<unsigned char>(head[1]) & FRAME_SYNC) == FRAME_SYNC;
    return head.starts_with("ID3") || frame ? std::optional(MUS_MP3) : std::nullopt;
}

std::string headOf(const std::filesystem::path& file) {
    constexpr std::size_t HEAD_BYTES = 4;
    std::string head(HEAD_BYTES, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::ssize(head));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return head;
}

/// The stream is closed here: the mixer, told to close it, does not when an MP3 breaks off in its first
/// frame.
Chunk decodeEffect(std::string_view file) {
    SDL_RWops* const stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Chunk effect{stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr, &Mix_FreeChunk};
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    return effect;
}

} // namespace

/// Music, which the mixer streams from its file; or an effect, kept as its file is on the disk and decoded
/// when it plays, since the mixer takes nothing but sound at the device's rate, in stereo: ten times the
/// size.
struct MixerAudio::Clip final : AudioClip {
    std::string file;
    /// Under the mixer's `chunks_`: the decoder sets it, and whichever thread holds the clip last lets go of
    /// it.
    mutable Chunk effect{nullptr, &Mix_FreeChunk};
    /// Counted among the decoded; a decoding that ends after it was let go of is thrown away.
    mutable bool kept = false;
    /// Once decoded.
    std::size_t bytes = 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    double length = 0;

    [[nodiscard]] double lengthMs() const override { return length; }
};

class MixerAudio::Channel final : public TimedChannel {
public:
    Channel(MixerAudio& mixer, int voice, const std::shared_ptr<const AudioClip>& clip,
            const Playback& playback, std::shared_ptr<Start> start)
        : TimedChannel(mixer.scheduler_, clip, playback.plays),
          clip_(clip.get()),
          mixer_(mixer),
          voice_(voice),
          volume_(playback.volume),
          start_(std::move(start)) {
        mixer_.voices_[voice_] = this;
        applyVolume();
    }

    ~Channel() override {
        if (start_) {
            const std::scoped_lock lock(mixer_.chunks_);
            start_->stopped = true;
        }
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
        return holdsVoice() && (waiting() || (isMusic() ? Mix_PlayingMusic() : Mix_Playing(voice_)) != 0);
    }

    [[nodiscard]] bool waiting() const {
        const std::scoped_lock lock(mixer_.chunks_);
        return start_ && start_->waiting;
    }

    MixerAudio& mixer_;
    int voice_;
    double volume_;
    /// Null when it started at once.
    std::shared_ptr<Start> start_;
};

MixerAudio::MixerAudio(Scheduler& scheduler) : scheduler_(scheduler) {
    snd_lib_error_set_handler(&ignoreSoundLibrary);
    // A WAV whose data break off is damaged, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(EFFECT_VOICES);
    decoder_ = std::thread([this] { decodeWhenAsked(); });
}

MixerAudio::~MixerAudio() {
    {
        const std::scoped_lock lock(asked_);
        closing_ = true;
        // What is still asked for is let go of here, while the mixer is open.
        queue_.clear();
    }
    changed_.notify_all();
    decoder_.join();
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
        // The mixer divides by a WAV's count of channels, unchecked: a WAV is read whole, and its headers
        // first.
        auto type = kindOf(headOf(file));
        if (type == MUS_WAV && !soundLengthMs(readFile(file).value_or(""))) {
            type.reset();
        }
        SDL_RWops* const stream = type ? SDL_RWFromFile(file.c_str(), "rb") : nullptr;
        clip->music.reset(stream != nullptr ? Mix_LoadMUSType_RW(stream, *type, 1) : nullptr);
        clip->length = clip->music ? Mix_MusicDuration(clip->music.get()) * MS_PER_SECOND : 0;
        // Its length is what its header says: one that its bytes could not fill at the lowest rate there is
        // is that of a damaged file.
        std::error_code unreadable;
        const auto bytes = static_cast<double>(std::filesystem::file_size(file, unreadable));
        const bool plausible =
            !unreadable && clip->length >= 0 && clip->length <= bytes / LOWEST_BYTES_PER_MS;
        return clip->music && plausible ? clip : nullptr;
    }
    // Only the game's own kinds. The mixer takes a WAV's word for the size of its data, and asks for that
    // much memory before it reads them.
    const auto type = kindOf(clip->file);
    if (!type || (*type == MUS_WAV && !soundLengthMs(clip->file))) {
        return nullptr;
    }
    // Decoded once here, off the main thread, to learn that it decodes and how long it plays.
    const Chunk effect = decodeEffect(clip->file);
    clip->bytes = effect ? effect->alen : 0;
    clip->length = static_cast<double>(clip->bytes) / BYTES_PER_MS;
    return effect ? clip : nullptr;
}

std::unique_ptr<AudioChannel> MixerAudio::play(std::shared_ptr<const AudioClip> clip,
                                               const Playback& playback) {
    const auto sound = std::dynamic_pointer_cast<const Clip>(clip);
    if (sound == nullptr) {
        return nullptr;
    }
    const auto voice = sound->music ? MUSIC_VOICE : freeEffectVoice();
    if (!voice) {
        return nullptr;
    }
    const bool ready = sound->music || keep(sound);

    // The mixer counts plays of music, but repeats of an effect.
    const bool forever = playback.plays == Playback::FOREVER;
    const int plays = std::max(playback.plays, 1);
    if (sound->music) {
        auto channel = std::make_unique<Channel>(*this, *voice, std::move(clip), playback, nullptr);
        return Mix_PlayMusic(sound->music.get(), forever ? -1 : plays) >= 0 ? std::move(channel) : nullptr;
    }
    const int repeats = forever ? -1 : plays - 1;
    if (ready) {
        auto channel = std::make_unique<Channel>(*this, *voice, std::move(clip), playback, nullptr);
        const std::scoped_lock lock(chunks_);
        return Mix_PlayChannel(*voice, sound->effect.get(), repeats) >= 0 ? std::move(channel) : nullptr;
    }
    auto start = std::make_shared<Start>();
    auto channel = std::make_unique<Channel>(*this, *voice, std::move(clip), playback, start);
    {
        const std::scoped_lock lock(asked_);
        queue_.push_back({sound, std::move(start), *voice, repeats});
    }
    changed_.notify_all();
    return channel;
}

void MixerAudio::setMasterVolume(double volume) {
    masterVolume_ = volume;
    for (const Channel* channel : voices_) {
        if (channel != nullptr) {
            channel->applyVolume();
        }
    }
}

bool MixerAudio::keep(const std::shared_ptr<const Clip>& clip) {
    std::erase_if(decoded_, [&clip](const std::weak_ptr<const Clip>& held) {
        return held.expired() || held.lock() == clip;
    });
    decoded_.push_back(clip);
    const std::scoped_lock lock(chunks_);
    clip->kept = true;
    // The longest ago played go first, but none that is sounding, or waiting to.
    std::size_t held = 0;
    for (const std::weak_ptr<const Clip>& entry : std::views::reverse(decoded_)) {
        const auto other = entry.lock();
        if (!other) {
            continue;
        }
        held += other->bytes;
        if (held > DECODED_BYTES && !sounding(*other)) {
            held -= other->bytes;
            other->effect.reset();
            other->kept = false;
        }
    }
    std::erase_if(decoded_, [](const std::weak_ptr<const Clip>& entry) {
        const auto other = entry.lock();
        return !other || !other->kept;
    });
    return clip->effect != nullptr;
}

std::size_t MixerAudio::decodedBytes() const {
    const std::scoped_lock lock(chunks_);
    std::size_t bytes = 0;
    for (const auto& held : decoded_) {
        const auto clip = held.lock();
        bytes += clip && clip->effect ? clip->effect->alen : 0;
    }
    return bytes;
}

void MixerAudio::awaitDecoding() {
    std::unique_lock lock(asked_);
    changed_.wait(lock, [this] { return queue_.empty() && !decodingOne_; });
}

void MixerAudio::decodeWhenAsked() {
    std::unique_lock lock(asked_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (closing_) {
            return;
        }
        const Decoding next = std::move(queue_.front());
        queue_.pop_front();
        decodingOne_ = true;
        lock.unlock();
        decode(next);
        lock.lock();
        decodingOne_ = false;
        changed_.notify_all();
    }
}

void MixerAudio::decode(const Decoding& decoding) {
    const Clip& clip = *decoding.clip;
    bool decoded = false;
    {
        const std::scoped_lock lock(chunks_);
        decoded = clip.effect != nullptr;
    }
    Chunk effect{nullptr, &Mix_FreeChunk};
    if (!decoded) {
        const std::scoped_lock lock(loading_);
        effect = decodeEffect(clip.file);
    }
    const std::scoped_lock lock(chunks_);
    if (!clip.effect && clip.kept) {
        clip.effect = std::move(effect);
    }
    if (!decoding.start->stopped && clip.effect) {
        Mix_PlayChannel(decoding.voice, clip.effect.get(), decoding.repeats);
    }
    decoding.start->waiting = false;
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
