#pragma once

#include "display/button.hpp"
#include "display/plain_shapes.hpp"
#include "platform/signal.hpp"

namespace lumora {

/// The look of an alert or a picker: a card over the dimmed game. It is filled from the top down, and
/// `addButtons` finishes it.
class Sheet final : public Node {
public:
    Sheet(std::string_view name, Size stage, Font font);

    void addTitle(std::string_view title);
    void addMessage(std::string_view message);
    /// Buttons named "entry0" and so on, of which one is selected.
    void addEntries(const std::vector<std::string>& entries);
    /// Named "yes" and "no"; the second is left out if it has no label.
    void addButtons(std::string_view affirmative, std::string_view negative);

    [[nodiscard]] std::size_t selectedEntry() const { return selected_; }

    /// With true for the affirmative button.
    Signal<bool> answered;

private:
    Button& addButton(std::string_view name, const Rect& area, Rgb colour);
    void addAnswerButton(bool affirmative, std::string_view label, double x);
    void select(std::size_t entry);
    void frameAndShow();

    Font font_;
    StretchableShape cardShape_;
    StretchableShape buttonShape_;
    Quad& shade_;
    Node& card_;
    /// The part of the card that lies behind all that is added.
    Node& backing_;
    double filled_ = 0;
    std::vector<Button*> entries_;
    std::size_t selected_ = 0;
};

} // namespace lumora
