/*
 * Trims a typed name and keeps a pulsing hint in step with the field. While the field has focus
 * the hint is hidden; when focus goes, rest() writes the trimmed text back and shows the hint only
 * if nothing is left. Listeners of typingChanged are told after the view has been updated.
 */
#include "dialogs/friends/welcome_input_view.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"

namespace lumora {
namespace {

constexpr TextStyle HINT_STYLE{.size = 120, .colour = assets::UI_COLOR_TEXT_GRAY, .wrap = false};
constexpr TextStyle NAME_STYLE{.size = 100, .colour = assets::UI_COLOR_CYANDARK};
constexpr double HINT_FAINT = 0.15;
constexpr double HINT_STRONG = 0.55;
constexpr double HINT_PULSE_SECONDS = 0.5;

} // namespace

std::string_view trimName(std::string_view name) {
    constexpr std::string_view TRIMMED = " \t\n\r\f|";
    const std::size_t first = name.find_first_not_of(TRIMMED);
    // substr() throws when it starts at npos, so a name of nothing but trimmed characters ends
    // here. Otherwise " ab|" gives first 1 and last 2, hence 2 characters.
    return first == std::string_view::npos ? ""
                                           : name.substr(first, name.find_last_not_of(TRIMMED) - first + 1);
}

WelcomeInputView::WelcomeInputView(const UiKit& kit, Size box, std::string_view name)
    : hint_(kit.label(*this, kit.local.text(strings::DIALOG_WELCOME_HINT), {0, 0, box.width, box.height},
                      HINT_STYLE)),
      field_(add<InputField>(kit.images.font(), box, MAX_CHARACTERS, NAME_STYLE)) {
    hint_.setAlpha(HINT_FAINT);
    hint_.tween(HINT_PULSE_SECONDS).alpha(HINT_STRONG).forever().reverse();
    field_.setName("name");
    field_.setText(name);
    rest();
    field_.on<FocusChanged>([this](const FocusChanged& change) {
        if (change.focused) {
            hint_.setVisible(false);
        } else {
            rest();
        }
        typingChanged.emit(change.focused);
    });
}

void WelcomeInputView::rest() {
    // trimmedText() returns a string of its own, so the field is not set from a view into the text
    // being replaced.
    field_.setText(trimmedText());
    hint_.setVisible(field_.text().empty());
}

} // namespace lumora
