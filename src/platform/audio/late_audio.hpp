#pragma once

#include "platform/audio/audio.hpp"
#include "platform/timer.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace lumora {

class Log;

/// The sound device, opened on a thread of its own: where there is none, looking for one takes longer than
/// a frame, and the first frame need not wait for it. Sounds load on workers, so a load waits there for the
/// answer; a volume set before it is kept for the device. Without a device the stand-in plays instead, and
/// the warning is written on the main thread.
class LateAudio final : public Audio {
public:
    /// Throws `std::runtime_error` if there is no device.
    using Opener = std::function<std::unique_ptr<Audio>()>;
    /// How often the main thread looks for the answer until it has come.
    static constexpr double POLL_MS = 50;

    LateAudio(Opener open, std::unique_ptr<Audio> standIn, Scheduler& scheduler, Log& log);
    ~LateAudio() override;
    LateAudio(const LateAudio&) = delete;
    LateAudio& operator=(const LateAudio&) = delete;

    [[nodiscard]] std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                        AudioKind kind) override;
    [[nodiscard]] std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                                     const Playback& playback) override;
    void setMasterVolume(double volume) override;

    /// Whether the device, or the stand-in in its place, has answered.
    [[nodiscard]] bool answered() const;

private:
    void open(const Opener& opener);
    /// Waits for the answer.
    [[nodiscard]] Audio& device();
    void reportFailure();

    Log& log_;
    std::unique_ptr<Audio> standIn_;
    mutable std::mutex mutex_;
    std::condition_variable answer_;
    std::unique_ptr<Audio> opened_;
    Audio* device_ = nullptr;
    std::optional<double> volume_;
    std::string failure_;
    Timer poll_;
    std::thread opener_;
};

} // namespace lumora
