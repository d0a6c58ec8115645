/*
 * Forwards the level's requests to the pause logic and the dialog stack, and creates cut scenes
 * and the tutorial from the services it holds.
 */
#include "flow/shell/level_companions.hpp"

#include "flow/shell/app_lifecycle.hpp"
#include "flow/shell/dialogs_manager.hpp"
#include "flow/story/cut_scene.hpp"
#include "flow/tutorial/tutorial.hpp"
#include "levels/tester/level_tester.hpp"

namespace lumora {

void LevelCompanions::applicationPause() {
    services_.lifecycle.applicationPause();
}

void LevelCompanions::applicationResume() {
    services_.lifecycle.applicationResume();
}

bool LevelCompanions::levelCovered() const {
    // A story scene covers the level as much as a dialog does, so a single child on the story
    // layer is enough.
    return services_.dialogs.active() || !storyLayer_.children().empty();
}

bool LevelCompanions::balanceShown() const {
    return services_.dialogs.balanceShown();
}

Node* LevelCompanions::showCutScene(int id, bool fade) {
    CutScene* scene = CutScene::show(services_.kit, services_.backKey, storyLayer_, id, fade);
    // There may be no scene to show; the null then goes on to the caller, who has to expect it.
    if (scene != nullptr) {
        scene->setSkipsItself(services_.tester.aiEnabled());
    }
    return scene;
}

std::unique_ptr<LevelTutorial> LevelCompanions::createTutorial(LevelTutorial::Setup setup) {
    // The setup is moved into the tutorial, and the caller owns the result.
    return std::make_unique<Tutorial>(
        Tutorial::Services{services_.kit, services_.time, services_.counters, services_.log},
        std::move(setup));
}

} // namespace lumora
