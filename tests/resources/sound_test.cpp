/*
 * Runs the sound manager on a virtual clock against an audio device that plays nothing but records
 * what would sound. Requests go to the manager, which takes clips from the bank and asks the
 * device for channels; a channel is listed from its construction to its destruction, so the list
 * is what can be heard at that moment. Tests advance the time and then read volumes and positions
 * from that list.
 */
#include "platform/audio/silent_audio.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/catalogue/sounds_config.hpp"
#include "resources/sound/sound_manager.hpp"
#include "support/virtual_time.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using namespace assets;
using testing::ElementsAre;
using testing::IsEmpty;

/// Tells what would be heard.
class Ear final : public Audio {
public:
    // Enters itself in the list by address and removes itself when destroyed, so whoever owns the
    // channel decides how long it sounds. It does not end when its clip would; a test emits
    // completed for that.
    struct Channel final : AudioChannel {
        Channel(Ear& ear, const AudioClip* clip, const Playback& playback)
            : ear(ear), clip(clip), playback(playback), started(ear.clock.now()) {
            ear.channels.push_back(this);
        }
        ~Channel() override { std::erase(ear.channels, this); }
        void setVolume(double volume) override { playback.volume = volume; }
        [[nodiscard]] double positionMs() const override {
            return static_cast<double>(ear.clock.now() - started);
        }

        Ear& ear;
        const AudioClip* clip;
        Playback playback;
        Millis started;
    };

    explicit Ear(const Clock& clock) : clock(clock) {}

    std::shared_ptr<const AudioClip> load(const std::filesystem::path& /*file*/,
                                          AudioKind /*kind*/) override {
        return nullptr;
    }
    std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                       const Playback& playback) override {
        return refuses ? nullptr : std::make_unique<Channel>(*this, clip.get(), playback);
    }
    void setMasterVolume(double volume) override { master = volume; }

    const Clock& clock;
    std::vector<Channel*> channels;
    // No real volume, so a mute to 0 can be told from never having been set.
    double master = -1;
    bool refuses = false;
};

class SoundTest : public testing::Test {
protected:
    /// What the volume can move in one tick of a fade, and one turn of the loop.
    static constexpr double TICK = 0.045;

    SoundTest() {
        for (const auto name :
             {MUSIC_MAIN, MUSIC_LEVEL, SOUND_CLICK, SOUND_CLOCK, SOUND_FIRE_BOOSTER, SOUND_SHUFFLE}) {
            // MUSIC_CAVE is left out, and one test relies on that.
            bank.add(std::string(name), SilentAudio::clipOfLength(MS_PER_MINUTE));
        }
    }

    /// Of the one thing that sounds, which must be that track.
    double volumeOf(std::string_view track) {
        // The clip is compared by address. The -1 also fails a volume check when two tracks
        // overlap or none sounds.
        const bool alone = ear.channels.size() == 1 && ear.channels[0]->clip == bank.getSound(track).get();
        return alone ? ear.channels[0]->playback.volume : -1;
    }

    [[nodiscard]] std::vector<double> positions() const {
        std::vector<double> found;
        std::ranges::transform(ear.channels, std::back_inserter(found), &AudioChannel::positionMs);
        return found;
    }

    void playAfter(Millis wait, std::string_view name, const SoundProps& props = {}) {
        // The wait comes first, so a sound that starts here is at position 0 when the call
        // returns.
        time.run(wait);
        sounds.soundPlay(name, props);
    }

    test::VirtualTime time;
    Log log;
    Ear ear{time.clock};
    SoundBank bank{log};
    // Declared last and so destroyed first, while the device is still there for the channels to
    // leave its list.
    SoundManager sounds{bank, ear, time.scheduler, log, {MUSIC_VOLUME, SOUNDS_VOLUME, SOUNDS_CONFIG}};
};

TEST_F(SoundTest, OneTrackFadesOutBeforeTheNextFadesIn) {
    sounds.musicPlay(MUSIC_MAIN);
    time.run(600);
    EXPECT_NEAR(volumeOf(MUSIC_MAIN), 0.5, TICK);
    time.run(400);
    sounds.musicPlay(MUSIC_MAIN);
    // Asking again for the track that plays neither restarts it nor its fade.
    EXPECT_EQ(volumeOf(MUSIC_MAIN), 0.75);
    EXPECT_THAT(positions(), ElementsAre(1000));
    EXPECT_EQ(ear.channels[0]->playback.plays, Playback::FOREVER);

    sounds.musicPlay(MUSIC_LEVEL);
    time.run(600);
    EXPECT_NEAR(volumeOf(MUSIC_MAIN), 0.25, TICK);
    // Of these 1200 ms, 900 go to the fade out and 300 to the new track: 0.75 × 300 / 900 = 0.25.
    // The tolerance is doubled because two fades add up.
    time.run(600);
    EXPECT_NEAR(volumeOf(MUSIC_LEVEL), 0.25, 2 * TICK);
}

TEST_F(SoundTest, TheLastRequestForMusicWins) {
    for (const Millis wait : {0, 300}) {
        // In the second round this track already plays at 2000 ms, so a final position of 2300
        // means that this call starts it anew.
        sounds.musicPlay(MUSIC_MAIN, false);
        sounds.musicPlay(MUSIC_LEVEL);
        time.run(wait);
        sounds.musicPlay(MUSIC_MAIN);
        time.run(2000);
        EXPECT_EQ(volumeOf(MUSIC_MAIN), 0.75) << wait;
        // The wait is part of the position because the track was brought back from its fade out,
        // not started again.
        EXPECT_THAT(positions(), ElementsAre(2000 + wait));
    }
    sounds.musicPlay(MUSIC_LEVEL);
    sounds.musicStop(true, true);
    time.run(300);
    EXPECT_THAT(ear.channels, IsEmpty());
}

TEST_F(SoundTest, AFadeOutFromSilenceEnds) {
    sounds.musicPlay(MUSIC_MAIN);
    sounds.musicPlay(MUSIC_LEVEL);
    // A full fade out before the 900 ms fade in would take 1800 ms, so the silent track has to
    // give way almost at once.
    time.run(1100);
    EXPECT_EQ(volumeOf(MUSIC_LEVEL), 0.75);
}

TEST_F(SoundTest, OptionsRefuseRequestsAndTheMuteStopsNothing) {
    sounds.setMusicEnabled(false);
    sounds.setSoundsEnabled(false);
    sounds.musicPlay(MUSIC_LEVEL);
    sounds.soundPlay(SOUND_CLICK);
    EXPECT_THAT(ear.channels, IsEmpty());

    sounds.setMusicEnabled(true);
    // The refused request was still remembered as the current name.
    sounds.musicPlay(sounds.musicName());
    sounds.setEnabled(false);
    // Zero and not -1: the track is still there, only silent.
    EXPECT_EQ(volumeOf(MUSIC_LEVEL), 0);
    EXPECT_EQ(ear.master, 0);
}

TEST_F(SoundTest, MissingAndRefusedTracksDoNotBlockTheNext) {
    sounds.musicPlay(MUSIC_CAVE);
    time.run(1000);
    ear.refuses = true;
    sounds.musicPlay(MUSIC_MAIN);
    time.run(2000);
    ear.refuses = false;
    // The refused attempt must not count as this track already playing.
    sounds.musicPlay(MUSIC_MAIN);
    time.run(1000);
    EXPECT_EQ(volumeOf(MUSIC_MAIN), 0.75);
}

TEST_F(SoundTest, AnEffectRestartsOnlyAfterItsMinimumTime) {
    sounds.soundPlay(SOUND_CLICK);
    playAfter(120, SOUND_CLICK);
    EXPECT_THAT(positions(), ElementsAre(120));
    playAfter(1, SOUND_CLICK);
    EXPECT_THAT(positions(), ElementsAre(0));
    // The channel is destroyed while its own signal is being emitted.
    ear.channels[0]->completed.emit();
    EXPECT_THAT(ear.channels, IsEmpty());
}

TEST_F(SoundTest, CopiesOverlapUpToTheLimitAndThenTheOldestGivesWay) {
    for (int copy = 0; copy < 4; ++copy) {
        playAfter(200, SOUND_FIRE_BOOSTER);
    }
    // The fourth request is refused, as the oldest copy is only 600 ms old. After 300 ms more it
    // is at 900 and is replaced.
    EXPECT_THAT(positions(), ElementsAre(600, 400, 200));
    playAfter(300, SOUND_FIRE_BOOSTER);
    EXPECT_THAT(positions(), ElementsAre(700, 500, 0));
    EXPECT_EQ(ear.channels[0]->playback.plays, 1);

    sounds.soundsStop();
    for (int copy = 0; copy < 3; ++copy) {
        // The minimum is in seconds: the second request comes 200 ms after the first and is
        // refused, the third comes after 400 ms and plays.
        playAfter(200, SOUND_SHUFFLE, {.maxChannels = 3, .minStartTime = 0.25});
    }
    EXPECT_THAT(positions(), ElementsAre(400, 0));
}

TEST_F(SoundTest, TheClockLoopsUntilItIsStopped) {
    sounds.soundPlay(SOUND_CLOCK);
    playAfter(5000, SOUND_CLOCK);
    // Another request while it loops neither restarts it nor adds a copy.
    ASSERT_THAT(positions(), ElementsAre(5000));
    EXPECT_EQ(ear.channels[0]->playback.plays, Playback::FOREVER);
    sounds.soundStop(SOUND_CLOCK);
    EXPECT_THAT(ear.channels, IsEmpty());
}

} // namespace
} // namespace lumora
