#pragma once

#include "display/quad.hpp"
#include "display/text_field.hpp"
#include "platform/clock.hpp"
#include "platform/pixel_size.hpp"

#include <deque>

namespace lumora {

class Log;

/// The end of the log, over the game, for debug builds. A button in the corner opens and closes it. It is in
/// stage pixels, and hears the log from its construction on.
class DebugConsole : public Node {
public:
    static constexpr std::size_t LINES_KEPT = 30;

    DebugConsole(const Font& font, Log& log, const WallClock& clock, PixelSize stage);

    [[nodiscard]] bool isOpen() const { return back_.visible(); }
    [[nodiscard]] const std::string& logText() const { return text_.text(); }

private:
    void addButton(const Font& font);
    void toggle();
    void append(std::string line);

    const WallClock& clock_;
    Quad& back_;
    TextField& text_;
    std::deque<std::string> lines_;
};

} // namespace lumora
