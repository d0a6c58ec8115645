#pragma once

#include "resources/sound/music_fader.hpp"
#include "resources/sound/sound_bank.hpp"
#include "resources/sound/sound_object.hpp"

#include <map>
#include <string>
#include <string_view>

namespace lumora {

/// The game's one player of music and effects, by name. It carries the global mute and the player's two
/// options, and makes a player for each name when that is first asked for.
class SoundManager {
public:
    struct Setup {
        double musicVolume = 1;
        double soundsVolume = 1;
        SoundsConfig props;
    };

    SoundManager(const SoundBank& bank, Audio& audio, Scheduler& scheduler, Log& log, Setup setup);

    /// Off silences every channel without stopping it.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return enabled_; }

    void musicPlay(std::string_view name, bool fade = true);
    void musicStop(bool fade = true, bool fastFade = false);
    /// The last track asked for, even while music is off.
    [[nodiscard]] const std::string& musicName() const { return musicName_; }
    /// Affects later requests only.
    void setMusicEnabled(bool enabled) { musicEnabled_ = enabled; }
    [[nodiscard]] bool musicEnabled() const { return musicEnabled_; }
    void setMusicVolume(double volume) { fader_.setFullVolume(volume); }
    [[nodiscard]] double musicVolume() const { return fader_.fullVolume(); }

    /// `props` count only for the first request of a name that has no row in the table.
    void soundPlay(std::string_view name, const SoundProps& props = {});
    void soundStop(std::string_view name);
    void soundsStop();
    [[nodiscard]] bool soundPlaying(std::string_view name) const;
    /// Affects later requests only.
    void setSoundsEnabled(bool enabled) { soundsEnabled_ = enabled; }
    [[nodiscard]] bool soundsEnabled() const { return soundsEnabled_; }
    /// For effects that have not been heard yet.
    void setSoundsVolume(double volume) { soundsVolume_ = volume; }
    [[nodiscard]] double soundsVolume() const { return soundsVolume_; }

private:
    MusicObject& track(const std::string& name);
    SoundObject& effect(std::string_view name, const SoundProps& fallback);

    const SoundBank& bank_;
    Audio& audio_;
    Log& log_;
    SoundsConfig props_;
    double soundsVolume_;
    bool enabled_ = true;
    bool musicEnabled_ = true;
    bool soundsEnabled_ = true;
    std::string musicName_;
    std::map<std::string, MusicObject, std::less<>> tracks_;
    std::map<std::string, SoundObject, std::less<>> effects_;
    MusicFader fader_;
};

} // namespace lumora
