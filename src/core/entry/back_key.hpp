#pragma once

#include "platform/signal.hpp"

#include <set>
#include <string>
#include <string_view>

namespace lumora {

/// The back key, and the one lock on it. Each holder has a name, so that one's release does not undo
/// another's hold; holding twice counts once.
class BackKey {
public:
    /// The loading curtain, which holds the key from the start.
    static constexpr std::string_view LOADING = "loading";

    void hold(std::string_view holder) { holders_.emplace(holder); }
    void release(std::string_view holder) { holders_.erase(std::string(holder)); }
    [[nodiscard]] bool keysEnabled() const { return holders_.empty(); }

    /// From the window. A press is swallowed while the key is held.
    void press() const {
        if (keysEnabled()) {
            (pressedOverDialog.empty() ? pressed : pressedOverDialog).emit();
        }
    }

    Signal<> pressed;
    /// While this has a listener it alone hears the key, so that one press cannot also leave the screen.
    Signal<> pressedOverDialog;

private:
    std::set<std::string> holders_{std::string(LOADING)};
};

} // namespace lumora
