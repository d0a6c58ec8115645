#pragma once

#include "level/view/effects/play_sounds.hpp"
#include "level/view/effects/screen_shake.hpp"
#include "level/view/level_services.hpp"
#include "level/view/tester/tester_driver.hpp"
#include "platform/signal.hpp"

namespace lumora {

class BoardView;
class BoosterControls;
class ButtonOptions;
class CommentLayer;
class Header;
class LevelTutorial;

/// One play on the screen. It owns the rules' `Play`, ticks it, passes it the player's commands, and hands
/// what comes of them to the parts that show it. Removing it ends everything that the play had going.
///
/// Commands only change the play. Their events wait for the next frame, which comes before anything is
/// drawn, so no listener is ever called from the middle of a touch or of another listener.
class PlayScene final : public Node {
public:
    PlayScene(const LevelServices& services, const rules::PlaySetup& setup);

    /// Shrinks the board, if it must, to leave that many design units for a banner.
    void fit(double bannerHeight);
    /// The board and the booster bar.
    void setFieldVisible(bool visible);
    /// False when the play cannot go on.
    bool continueAfterLoss(rules::Booster booster) { return play_.continueAfterLoss(booster); }
    /// For the end of the scene.
    void silence() { sounds_.silence(); }

    [[nodiscard]] const rules::Play& play() const { return play_; }
    [[nodiscard]] bool takesSwap() const;
    [[nodiscard]] Point cellCentre(rules::Cell cell) const;

    // The moments that concern the scene as a whole.
    void hear(const event::Warning& warning);
    void hear(const event::HintArmed& armed);
    void hear(const event::TurnStarted& started);
    void hear(const event::SwapReturned& returned);
    void hear(const event::MoveMade& made);
    void hear(const event::ScoreSet& set);
    void hear(const event::LevelWon& over) { won.emit(over.result); }
    void hear(const event::LevelLost& over) { lost.emit(over.result); }

    Signal<rules::WinResult> won;
    Signal<rules::LossResult> lost;

private:
    enum class Phase { FadingIn, Ready, Running };

    void connectInput();
    void connectTutorial(const rules::PlaySetup& setup);
    void followApplication();
    void enterFrame();
    void deliverEvents();
    void deliver(const rules::Event& happening);
    void armHint();

    const LevelServices& services_;
    rules::Play play_;
    PlayViewKit kit_;
    PlaySounds sounds_;
    ScreenShake shake_;
    std::optional<TesterDriver> tester_;
    Phase phase_ = Phase::FadingIn;

    // From the back to the front.
    Image& background_;
    Node& fieldContainer_;
    BoardView& board_;
    CommentLayer& comments_;
    Header& header_;
    ButtonOptions& options_;
    BoosterControls& boosters_;
    Node& tutorialContainer_;
    LevelTutorial* tutorial_ = nullptr;
};

} // namespace lumora
