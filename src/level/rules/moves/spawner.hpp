#pragma once

#include "level/rules/model/rule.hpp"

#include <span>

namespace lumora::rules {

/// Makes the new gems at the entry of the columns. The order of its draws is part of the rules: an undo
/// relies on the same move bringing the same gems.
class Spawner : public Rule {
public:
    using Rule::Rule;

    /// Fills the empty cells at the entry of each column that has a spawner. The gems fall in, unless they
    /// are given the time of a slide.
    void refill(std::optional<double> slideTime = std::nullopt);

private:
    struct Vacancy {
        int x = 0;
        int count = 0;
        /// The falling item that this column is to bring.
        std::optional<int> itemKind;
    };

    [[nodiscard]] std::vector<Vacancy> findVacancies() const;
    void assignFallingItem(std::span<Vacancy> vacancies);
    void fill(Vacancy vacancy, std::optional<double> slideTime);
    [[nodiscard]] Gem makeGem(Cell cell);
    [[nodiscard]] bool drops(double ratio);

    /// No tag is on the board, so the next gem must be one.
    bool tagIsDue_ = false;
};

} // namespace lumora::rules
