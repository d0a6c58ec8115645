#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

class TimeController;

/// Covers the screen while the game waits for the store or the social network. It takes every touch from the
/// start, but shows itself only when the wait turns out to be long.
class ConnectionInt : public Node {
public:
    ConnectionInt(const UiKit& kit, const TimeController& time);

    void show();
    /// Fades out, and then lets touches through again.
    void hide() { hiding_ = true; }

private:
    void fade();

    const TimeController& time_;
    double shownAt_ = 0;
    bool hiding_ = false;
};

} // namespace lumora
