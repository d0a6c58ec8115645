/*
 * Shows the last lines of the log on a translucent panel over the game, with a button that opens
 * and closes it. Lines come in through the log's `written` signal whether the panel is open or
 * not, so `append` keeps them while it is hidden and opening shows them at once.
 */
#include "ui/overlays/debug_console.hpp"

#include "display/events.hpp"
#include "platform/log.hpp"
#include "platform/text/w3c_date.hpp"

namespace lumora {
namespace {

constexpr Size BUTTON{64, 36};
constexpr Rgb PANEL_COLOUR{0x140C28};
constexpr double PANEL_ALPHA = 0.85;
constexpr TextStyle BUTTON_STYLE{.size = 24};
constexpr TextStyle LOG_STYLE{.size = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top};

} // namespace

// The panel is added first, so the text is drawn over it; `text_` also takes its width from
// `back_`, which must stay declared before it.
DebugConsole::DebugConsole(const Font& font, Log& log, const WallClock& clock, PixelSize stage)
    : Node("DebugConsole"),
      clock_(clock),
      back_(add<Quad>(stage.width, stage.height, PANEL_COLOUR)),
      text_(add<TextField>(font, Size{back_.size().width, stage.height - BUTTON.height}, "", LOG_STYLE)) {
    back_.setAlpha(PANEL_ALPHA);
    back_.setVisible(false);
    text_.setY(BUTTON.height);
    text_.setVisible(false);
    addButton(font);
    log.written.connect(lifetime(), [this](Log::Severity, const std::string& line) { append(line); });
}

void DebugConsole::addButton(const Font& font) {
    Quad& button = add<Quad>(BUTTON.width, BUTTON.height, PANEL_COLOUR);
    button.setName("btLog");
    button.add<TextField>(font, BUTTON, "log", BUTTON_STYLE);
    button.on<Touch>([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) {
            toggle();
        }
    });
}

void DebugConsole::toggle() {
    const bool open = !isOpen();
    back_.setVisible(open);
    text_.setVisible(open);
    // Only a log without a line gets this header, so the first opening does not show an empty
    // panel.
    if (lines_.empty()) {
        append("log start " + formatW3cDate(clock_.now()));
    }
}

void DebugConsole::append(std::string line) {
    lines_.push_back(std::move(line));
    // One line in, at most one out: the 31st line drops the first.
    if (lines_.size() > LINES_KEPT) {
        lines_.pop_front();
    }
    std::string text;
    for (const std::string& kept : lines_) {
        text += kept + '\n';
    }
    text_.setText(text);
}

} // namespace lumora
