#pragma once

#include "core/os.hpp"
#include "display/handle.hpp"
#include "display/node.hpp"
#include "flow/menu/menu_events.hpp"
#include "platform/timer.hpp"

namespace lumora {

class Analytics;
class BackKey;
class Button;
class CosmeticRandom;
class DialogStates;
class MenuBackdrop;
class Preferences;
class SocialLists;
class TimeController;
struct UiKit;

/// The title screen. It decides nothing: it makes its entrance, wobbles, and says which button was tapped.
class Menu : public Node {
public:
    /// Seconds before the entrance begins.
    static constexpr double START_DELAY = 0.5;

    struct Services {
        const UiKit& kit;
        const TimeController& time;
        CosmeticRandom& random;
        BackKey& backKey;
        Analytics& analytics;
        DialogStates& dialogStates;
        const Preferences& preferences;
        const SocialLists& social;
        Os os;
    };

    explicit Menu(const Services& services);

    void show();
    /// Harmless when it is hidden already.
    void hide();
    /// Does nothing while the screen is hidden.
    void updateButtonConnect(bool login);

private:
    void addLogo();
    void addPlayButton(Point position, bool firstLaunch);
    void addConnectButton(Point position, bool firstLaunch);
    void finishEntrance();
    void wobble(double milliseconds);

    Services services_;
    Timer constructed_;
    Handle<MenuBackdrop> backdrop_;
    Handle<Button> play_;
    Handle<Button> connect_;
    /// The scale at which Play rests.
    double scaleGfx_ = 1;
    double animTime_ = 0;
    double animAmp_ = 0;
};

} // namespace lumora
