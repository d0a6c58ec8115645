#pragma once

#include "display/button.hpp"
#include "display/plain_shapes.hpp"
#include "platform/signal.hpp"

namespace lumora {

/// The look of an alert or a picker: a card in the game's colours over the dimmed game, with its title and
/// buttons in the game's script and what it says in a plain face. It is filled from the top down, and
/// `addButtons` finishes it. A gloss, the same in the player's language, is what the player reads first: it
/// takes the place of the English that it glosses, which follows it, smaller.
class Sheet final : public Node {
public:
    struct Fonts {
        Font script;
        /// The script's place is taken where this is null.
        Font plain;
    };

    Sheet(std::string_view name, Size stage, Fonts fonts);

    /// The first line is named "title", the second "titleGloss"; likewise "message" and "messageGloss".
    void addTitle(std::string_view title, std::string_view gloss = {});
    void addMessage(std::string_view message, std::string_view gloss = {});
    /// Buttons named "entry0" and so on, of which one is selected.
    void addEntries(const std::vector<std::string>& entries, const std::vector<std::string>& glosses = {});
    /// Named "yes" and "no"; the second is left out if it has no label.
    void addButtons(std::string_view affirmative, std::string_view negative);

    [[nodiscard]] std::size_t selectedEntry() const { return selected_; }

    /// With true for the affirmative button.
    Signal<bool> answered;

private:
    Button& addButton(std::string_view name, const Rect& area, Rgb colour);
    void addAnswerButton(bool affirmative, std::string_view label, double x);
    /// Returns the height that it took.
    double addText(std::string_view text, const TextStyle& style, std::string_view name);
    void select(std::size_t entry);
    void frameAndShow();

    Fonts fonts_;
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
