#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// A cell of the board that a tutorial step points at.
struct HelpTile {
    int x = 0;
    int y = 0;

    bool operator==(const HelpTile&) const = default;
};

/// A looping clip, centred on its cell, or on the zone in the kinds that light a part of the screen.
struct TutorialAnimation {
    std::string clip;
    HelpTile cell;

    bool operator==(const TutorialAnimation&) const = default;
};

/// A framed text. It is measured in cells from the board's top left corner, and may lie outside the board.
struct TutorialPanel {
    std::string textId;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TutorialPanel&) const = default;
};

/// One step of a level's tutorial. Its name, split at "_", gives its kind and whether the next step follows
/// at once: "tutorialTargetsIce_0_autoNext".
struct TutorialStep {
    std::string name;
    /// The cells under the dim layer; all lie on the board.
    std::vector<HelpTile> dimmed;
    /// The move hint plays on the first two; all lie on the board.
    std::vector<HelpTile> help;
    /// Switches the level's move hint off.
    bool helpDeactivate = false;
    std::vector<TutorialAnimation> animations;
    std::vector<TutorialPanel> panels;

    [[nodiscard]] std::string_view kind() const { return namePart(0); }
    [[nodiscard]] bool autoNext() const { return namePart(2) == "autoNext"; }

    bool operator==(const TutorialStep&) const = default;

private:
    [[nodiscard]] std::string_view namePart(int index) const {
        std::string_view rest = name;
        for (; index > 0; --index) {
            const auto separator = rest.find('_');
            rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
        }
        return rest.substr(0, rest.find('_'));
    }
};

} // namespace lumora
