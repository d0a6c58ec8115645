#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// A coloured text panel: blue for news, green with a tick for a success, red with a cross for an error. Its
/// origin is the top-left corner of its box.
class InfoView : public Node {
public:
    enum Type { TYPE_BASIC, TYPE_SUCCESS, TYPE_ERROR };

    InfoView(const UiKit& kit, std::string_view text, Size size, Type type = TYPE_BASIC);

    [[nodiscard]] const std::string& text() const { return field_->text(); }
    void setText(std::string_view text) { field_->setText(text); }
    void setTextSize(double size) { field_->setFontSize(size); }

private:
    Handle<TextField> field_;
};

} // namespace lumora
