#pragma once

#include "platform/scheduler.hpp"

namespace lumora {

/// How a stand-in answers one kind of call. It always answers later; a test can have it fail, stall, or be
/// as late as it likes.
class Responder {
public:
    enum class Mode { Succeed, Fail, Stall };

    explicit Responder(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// For the calls that come from now on.
    void set(Mode mode, Millis delay = 0) {
        mode_ = mode;
        delay_ = delay;
    }

    void answer(Scheduler::Callback success, Scheduler::Callback failure) {
        if (mode_ != Mode::Stall) {
            scheduler_.after(lifetime_, static_cast<double>(delay_),
                             std::move(mode_ == Mode::Succeed ? success : failure));
        }
    }

private:
    Scheduler& scheduler_;
    Mode mode_ = Mode::Succeed;
    Millis delay_ = 0;
    Lifetime lifetime_;
};

} // namespace lumora
