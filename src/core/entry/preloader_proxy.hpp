#pragma once

#include <algorithm>
#include <map>
#include <string>

namespace lumora {

/// What a launcher hands to the game, and how far it has come with loading. The desktop has no launcher, so
/// there it stays empty.
class PreloaderProxy {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Beyond any progress that can be added up.
    static constexpr double FINISHED = 2;

    [[nodiscard]] const Parameters& parameters() const { return parameters_; }
    void setParameters(Parameters parameters) { parameters_ = std::move(parameters); }

    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] bool complete() const { return complete_; }
    void addProgress(double step) { progress_ = std::clamp(progress_ + step, 0.0, 1.0); }
    void finishProgress() {
        progress_ = FINISHED;
        complete_ = true;
    }

private:
    Parameters parameters_;
    double progress_ = 0;
    bool complete_ = false;
};

} // namespace lumora
