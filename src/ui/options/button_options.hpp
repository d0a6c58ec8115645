#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

class BackKey;
class Preferences;

/// The round button in the bottom-left corner. On the title screen and the maps it slides out a panel of
/// settings; in a level it asks for the options dialog. It also turns the back key into `ButtonOptionsExit`.
///
/// Its origin is the corner of the screen, so an owner can scale it, or lift it over a banner.
class ButtonOptions : public Node {
public:
    static constexpr bool HELP_ENABLED = true;

    enum class Mode { Settings, SettingsWithoutExit, Window };

    ButtonOptions(const UiKit& kit, const Preferences& preferences, BackKey& backKey,
                  Mode mode = Mode::Settings);

    /// As a tap, except that the options dialog opens without its animation.
    void buttonOptionsClick();

private:
    void buildPanel(const Preferences& preferences);
    /// A button that closes the panel and then sends its event.
    template <Event E>
    Button& addLeavingButton(std::string_view name, std::string_view icon, Rgb tint);
    void act(bool byTouch);
    void openPanel();
    void closePanel();
    void showOpen(bool open);
    void setCornerEnabled(bool enabled);

    const UiKit& kit_;
    Mode mode_;
    bool openOptions_ = false;
    /// Centred on the corner button.
    Node& hub_;
    Quad& backdrop_;
    Node& panel_;
    std::vector<Button*> panelButtons_;
    Button& corner_;
    Image& cornerIcon_;
};

} // namespace lumora
