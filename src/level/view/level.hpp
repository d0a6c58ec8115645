#pragma once

#include "display/node.hpp"
#include "level/rules/model/cell.hpp"
#include "level/view/banner_slot.hpp"
#include "level/view/level_events.hpp"
#include "level/view/level_services.hpp"

namespace lumora {

class PlayScene;

namespace rules {
class Play;
struct PlaySetup;
} // namespace rules

/// The level screen. It is made once, and gives each play a scene of its own; what it keeps for itself is the
/// road round a play: the story before and after, the banner, the best score, and `LevelGameOver`.
///
/// It follows the application's broadcasts, `ApplicationPreApplyBooster` and `ApplicationApplyBooster` among
/// them. The events of the options button and of the booster bar bubble up through it.
class Level final : public Node {
public:
    explicit Level(const LevelServices& services);

    /// The level's pictures must be loaded. `ApplicationModuleConstructed` follows.
    void show(const LevelStartRequest& request);
    /// The flow is about to leave: the banner goes.
    void preHide() { banner_.hideBanner(); }
    void hide();
    /// Clears the board and the booster bar from under a result dialog.
    void hideField();
    /// Leaves the play's statistics in the catalogue, for a play that is given up.
    void saveStats();

    // For whoever plays by script.

    /// Null while there is no board.
    [[nodiscard]] const rules::Play* play() const;
    /// Whether the board waits for a move. A tutorial step may still cover some of its cells.
    [[nodiscard]] bool takesSwap() const;
    /// In stage pixels; there must be a board.
    [[nodiscard]] Point cellCentre(rules::Cell cell) const;

private:
    void followApplication();
    [[nodiscard]] rules::PlaySetup makeSetup();
    [[nodiscard]] bool showIntro();
    [[nodiscard]] bool showOutro(const rules::WinResult& result);
    void createScene();
    void updateUI();
    void continuePlay(ProductId booster);
    void winFinish(const rules::WinResult& result);
    void gameOver(const LevelGameOver& event);
    void debugStats(const LevelGameOver& event);
    void switchAudio(bool on);

    LevelServices services_;
    BannerSlot banner_;
    LevelStartRequest request_;
    Handle<PlayScene> scene_;
    /// The story scene that is playing, which is not a child of the level.
    Handle<Node> story_;
    /// Each play sweeps its slides on from where the last one stopped.
    bool slideDirection_ = false;
    /// From `show` to `hide`.
    Lifetime showing_;
};

} // namespace lumora
