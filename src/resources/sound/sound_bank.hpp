#pragma once

#include "platform/audio/audio.hpp"
#include "platform/log.hpp"

#include <map>
#include <memory>
#include <string>

namespace lumora {

/// The sounds that are loaded, by name.
class SoundBank {
public:
    explicit SoundBank(Log& log) : log_(log) {}

    void add(const std::string& name, std::shared_ptr<const AudioClip> clip) {
        clips_[name] = std::move(clip);
    }

    /// Null, and reported, when it is not loaded.
    [[nodiscard]] std::shared_ptr<const AudioClip> getSound(std::string_view name) const {
        const auto found = clips_.find(name);
        if (found == clips_.end()) {
            log_.missing("WARNING! SoundManager, sound '{}' not found!", name);
            return nullptr;
        }
        return found->second;
    }

private:
    Log& log_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

} // namespace lumora
