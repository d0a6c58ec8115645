#pragma once

#include "core/level_id.hpp"
#include "display/handle.hpp"
#include "display/node.hpp"
#include "flow/application_services.hpp"
#include "flow/shell/app_lifecycle.hpp"
#include "resources/assets.hpp"
#include "ui/time_controller.hpp"

#include <memory>
#include <string_view>

namespace lumora {

class DialogsManager;
class Modules;

/// The root of the game's display tree, in design units. It starts the game behind the curtain: once the
/// interface has loaded and the database has answered, or failed to, it builds the `Modules` and shows the
/// title screen.
///
/// Screens, widgets and dialogs decide nothing. Their events bubble up to this node, where each has one
/// listener in one of the flows; the flows answer by showing things, and by broadcasts from this node.
class Application final : public Node {
public:
    /// `loaderText` comes and goes with the curtain.
    Application(const ApplicationServices& services, Handle<Node> loaderText);
    ~Application() override;

    /// Whether the stage is large enough for the full-size pictures, which is settled once, at the start.
    [[nodiscard]] static bool highDefinition(const Main& main);

    // For whoever plays by script.

    /// A screen is up, and nothing is loading.
    [[nodiscard]] bool readyForLevel() const { return modules_ != nullptr && !assets_.visible(); }
    /// Closes any dialogs, and starts that level as the start dialog's Play would.
    void playLevel(LevelId level);
    [[nodiscard]] bool curtainUp() const { return assets_.visible(); }
    /// The name of the screen in view, "curtain" while the curtain is up, empty before the first screen.
    [[nodiscard]] std::string_view shownScreen() const;
    /// The name of the dialog on top, empty when none is open.
    [[nodiscard]] std::string_view shownDialog() const;

private:
    void applicationResize();
    void openRecord();
    void userDataUpdated(bool changedScore);
    void loadMainAssets();
    void databaseInitialized();
    void mainResourcesLoaded();
    void preloaderUpdate();
    void checkpoint(int number) const;

    ApplicationServices services_;
    TimeController timeController_;

    // From the back to the front. The curtain keeps itself in front of whatever joins them.
    Node& screenLayer_;
    Node& storyLayer_;
    DialogsManager& dialogManager_;
    Assets& assets_;

    AppLifecycle lifecycle_;
    bool loadedDatabaseInit_ = false;
    bool loadedMainAssets_ = false;
    std::unique_ptr<Modules> modules_;
};

} // namespace lumora
