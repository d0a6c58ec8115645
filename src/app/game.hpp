#pragma once

#include "app/game_content.hpp"
#include "app/game_services.hpp"
#include "display/handle.hpp"
#include "display/stage.hpp"
#include "platform/window/window_event.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

class Application;

/// One run of the whole game, with no window and no loop of its own: a program passes it events, runs the
/// scheduler, ticks it and draws its stage.
class Game {
public:
    /// Throws `StartupError` when the game's files or its data folder cannot be used.
    explicit Game(const Machine& machine);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void handle(const WindowEvent& event);
    /// One frame; nothing while the game is in the background.
    void tick();

    /// Whether frames move, and so need drawing.
    [[nodiscard]] bool running() const { return services_.main.activation.displayRunning(); }
    [[nodiscard]] int frameRate() const { return services_.main.activation.frameRate(); }
    /// The player has asked to leave.
    [[nodiscard]] bool finished() const { return finished_; }

    [[nodiscard]] Stage& stage() { return stage_; }
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    [[nodiscard]] GameServices& services() { return services_; }
    [[nodiscard]] GameContent& content() { return content_; }
    [[nodiscard]] Application& application() { return *application_; }
    [[nodiscard]] AvatarManager& avatars() { return avatars_; }

private:
    [[nodiscard]] Node& addLoaderText();
    void startApplication();

    void react(const PointerEvent& pointer);
    void react(const WheelEvent& wheel);
    void react(const BackKeyEvent& key);
    void react(const TextEvent& typed) { stage_.type(typed.text); }
    void react(const EditKeyEvent& pressed) { stage_.press(pressed.key); }
    void react(const ActivateEvent& event);
    void react(const DeactivateEvent& event);
    void react(const ExposeEvent& /*event*/) {}
    void react(const QuitEvent& event);

    const Machine& machine_;
    GameContent content_;
    Stage stage_;
    Viewport viewport_;
    GameServices services_;
    AvatarManager avatars_;
    UiKit kit_;
    Handle<Application> application_;
    Millis lastTick_;
    bool finished_ = false;
};

} // namespace lumora
