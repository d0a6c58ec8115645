#pragma once

#include "ui/kit/frame_big.hpp"

namespace lumora {

/// A `FrameBig` with a text in it, and perhaps a title above that.
class FrameTextBig : public Node {
public:
    /// A `heightTitle` other than 0 is the title's font size, and pushes the text down to match.
    FrameTextBig(const UiKit& kit, std::string_view text, std::string_view title, Size size,
                 bool useSide = true, double heightTitle = 0);

    [[nodiscard]] const std::string& text() const { return body_.text(); }
    void setText(std::string_view text) { body_.setText(text); }
    [[nodiscard]] const std::string& title() const { return title_.text(); }
    /// The text makes room for a title of the usual size, or takes that room back.
    void setTitle(std::string_view title);

    void setTextSize(double size) { body_.setFontSize(size); }
    /// The text grows smaller rather than take more lines than that.
    void setMaxLines(int lines);
    void setTitleSize(double size) { title_.setFontSize(size); }
    void setTitleHeight(double height) { title_.setSize(title_.size().width, height); }

private:
    void placeBody(double titleGap);

    FrameBig& frame_;
    TextField& title_;
    TextField& body_;
};

} // namespace lumora
