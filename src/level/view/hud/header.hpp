#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class ParticleEmitter;
class ParticleManager;
class ScoreBar;

/// The strip across the top of a level: the score on the left, the moves or the time in the middle, the goal
/// on the right. Its texts follow the play by themselves; events only make them jump and sparkle.
class Header final : public Node {
public:
    /// In design units.
    static constexpr double HEIGHT = 256;

    Header(const PlayViewKit& kit, ParticleManager& particles);

    void update();

    void hear(const event::ScoreAdded& added);
    void hear(const event::GoalChanged& changed);
    void hear(const event::LimitExtended& extended);
    /// The shown score only ever rolls upwards, so it has to be told of a jump.
    void setScore(double score);
    /// The coin balance beside a dialog stands where the score is: the score fades away under it.
    void makeRoomForBalance(bool room);

private:
    /// Stars and rings that point out a text.
    using Burst = std::array<ParticleEmitter*, 2>;

    void buildScore();
    void buildLimit(double centre);
    void buildGoal(double right);
    [[nodiscard]] std::vector<std::string> goalIcons() const;
    [[nodiscard]] bool mostlyFastLava() const;
    /// Over the whole layout, also the rows still to scroll in.
    [[nodiscard]] int commonestTotemLayers() const;
    TextField& addText(Node& parent, std::string_view name, const Rect& area, const TextStyle& style);

    const rules::Play& play_;
    const UiKit& ui_;
    Node* scoreBox_ = nullptr;
    bool roomForBalance_ = false;
    ScoreBar* bar_ = nullptr;
    TextField* scoreText_ = nullptr;
    TextField* movesText_ = nullptr;
    TextField* targetText_ = nullptr;
    Burst movesBurst_{};
    Burst targetBurst_{};
    double scoreAnim_ = 0;
};

} // namespace lumora
