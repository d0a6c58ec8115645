#pragma once

#include "display/text_field.hpp"
#include "platform/pixel_size.hpp"

namespace lumora {

class Local;

/// The word "Loading...", for the layer above the game, which is in stage pixels. It fades in once, at the
/// start; from then on the loading curtain shows and hides it.
class LoaderText : public Node {
public:
    LoaderText(const Local& local, PixelSize stage);

    void setFont(Font font) { text_.setFont(std::move(font)); }

    /// Fits the design space to the stage's width, and centres it in its height.
    void resizeLoaderText(PixelSize stage);
    /// Hides the word, whatever the curtain does.
    void setEnabled(bool enabled) { text_.setVisible(enabled); }

private:
    TextField& text_;
};

} // namespace lumora
