#pragma once

#include "platform/signal.hpp"

#include <exception>

namespace lumora {

/// The loop runs every timer, answer, tween and touch through here, so that an exception costs that one
/// piece of work and not the game.
class FaultBarrier {
public:
    template <typename Work>
    void run(Work&& work) {
        try {
            std::forward<Work>(work)();
        } catch (...) {
            report(std::current_exception());
        }
    }

    /// With no listener the exception travels on, which is what a unit test wants.
    Signal<std::exception_ptr> uncaught;

private:
    void report(const std::exception_ptr& fault) const;
};

} // namespace lumora
