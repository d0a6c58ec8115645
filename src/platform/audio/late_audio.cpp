#include "platform/audio/late_audio.hpp"

#include "platform/log.hpp"

namespace lumora {

LateAudio::LateAudio(Opener open, std::unique_ptr<Audio> standIn, Scheduler& scheduler, Log& log)
    : log_(log), standIn_(std::move(standIn)), poll_(scheduler) {
    poll_.every(POLL_MS, [this] { reportFailure(); });
    opener_ = std::thread([this, opener = std::move(open)] { this->open(opener); });
}

LateAudio::~LateAudio() {
    // The thread writes to this object's members, so it has to end before they are destroyed.
    opener_.join();
}

void LateAudio::open(const Opener& opener) {
    std::unique_ptr<Audio> opened;
    std::string failure;
    try {
        opened = opener();
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    const std::scoped_lock lock(mutex_);
    opened_ = std::move(opened);
    failure_ = std::move(failure);
    device_ = opened_ ? opened_.get() : standIn_.get();
    // Under the same lock as `setMasterVolume`, so a volume set early is found here, and a later
    // one goes straight to the device.
    if (volume_) {
        device_->setMasterVolume(*volume_);
    }
    answer_.notify_all();
}

void LateAudio::reportFailure() {
    std::string failure;
    {
        const std::scoped_lock lock(mutex_);
        if (device_ == nullptr) {
            return;
        }
        failure = failure_;
    }
    poll_.cancel();
    if (!opened_) {
        log_.warning("There is no sound device ({}); the game runs silently.", failure);
    }
}

Audio& LateAudio::device() {
    std::unique_lock lock(mutex_);
    // The predicate also covers an answer that came before the wait began, when no notification
    // would follow.
    answer_.wait(lock, [this] { return device_ != nullptr; });
    return *device_;
}

bool LateAudio::answered() const {
    const std::scoped_lock lock(mutex_);
    return device_ != nullptr;
}

std::shared_ptr<const AudioClip> LateAudio::load(const std::filesystem::path& file, AudioKind kind) {
    return device().load(file, kind);
}

std::unique_ptr<AudioChannel> LateAudio::play(std::shared_ptr<const AudioClip> clip,
                                              const Playback& playback) {
    return device().play(std::move(clip), playback);
}

void LateAudio::setMasterVolume(double volume) {
    const std::scoped_lock lock(mutex_);
    if (device_ != nullptr) {
        device_->setMasterVolume(volume);
    } else {
        volume_ = volume;
    }
}

} // namespace lumora
