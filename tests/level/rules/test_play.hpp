#pragma once

#include "level/rules/play.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lumora::rules {

void PrintTo(Cell cell, std::ostream* out);

} // namespace lumora::rules

namespace lumora::test {

using namespace rules;

/// The set-up of a level written as text. Unless `record` says otherwise it has twenty moves and seven
/// colours, so that the digits of `board` are the colours themselves.
[[nodiscard]] PlaySetup setupOf(std::string_view record, std::string_view board);

/// The same without spawners, and with three spare moves fenced off in rows 6 to 8, so that whatever stands
/// above them changes only as the test makes it.
[[nodiscard]] PlaySetup quietSetupOf(std::string_view record, std::string_view board,
                                     std::string_view more = "");

/// The board in the symbols of a level file, without its trailing holes: "1 |:2 / _ B1".
[[nodiscard]] std::string pictureOf(const Board& board, int rowCount = FIELD_SIZE_H);

/// A play that has been run to its first turn, and that keeps the events since the last command.
class TestPlay : public Play {
public:
    explicit TestPlay(const PlaySetup& setup);
    TestPlay(std::string_view record, std::string_view board, std::string_view more = "")
        : TestPlay(quietSetupOf(record, board, more)) {}

    // Each of these runs until the play is at rest again.
    void move(Cell start, Cell end);
    void spareMove();
    void use(Booster booster, std::optional<Cell> target = std::nullopt);
    void goOn();
    void rest();

    /// Swaps, and stops just before the first gem falls. Returns the upper rows, with "x" for each gem that
    /// was removed and "o" for every other plain one.
    [[nodiscard]] std::string strike(Cell start, Cell end);
    void frame();
    /// Returns the milliseconds that it took.
    double runUntil(const std::function<bool()>& done);

    /// The rows above the spare moves.
    [[nodiscard]] std::string picture() const;
    [[nodiscard]] const Gem& gemAt(Cell cell) const { return board().at(cell).gem.value(); }
    [[nodiscard]] LossResult loss() const { return seen<event::LevelLost>().at(0).result; }

    template <typename Happening>
    [[nodiscard]] std::vector<Happening> seen() const {
        std::vector<Happening> found;
        for (const Event& event : events_) {
            if (const auto* happening = std::get_if<Happening>(&event)) {
                found.push_back(*happening);
            }
        }
        return found;
    }

    template <typename Happening>
    [[nodiscard]] int count() const {
        return static_cast<int>(seen<Happening>().size());
    }

    [[nodiscard]] std::vector<std::string> warnings() const;

private:
    void collect();

    std::vector<Event> events_;
    int spareMovesMade_ = 0;
};

} // namespace lumora::test
