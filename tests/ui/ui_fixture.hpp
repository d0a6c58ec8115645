/*
 * Base for interface tests: it sets up a stage, a player and a kit that share one clock and one
 * root node. Tests add nodes to the root, find or tap them by name, and read back the events that
 * reached it.
 */
#pragma once

#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/ui_kit.hpp"

#include <gtest/gtest.h>

namespace lumora::test {

/// A stage with the interface's pictures, a player, and a record of the events that bubbled up.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(const StageOptions& options = {.groups = {{assets::ASSETS_START,
                                                                  assets::ASSETS_MAIN}}})
        : screen(options) {}
    // Members are destroyed in reverse order, so the screen would go last; clearing it here
    // happens while the kit and the player still exist.
    ~UiFixture() override { screen.clear(); }
    void TearDown() override { EXPECT_EQ(screen.missing, std::vector<std::string>{}); }

    template <Event... Events>
    void listen() {
        (root.on<Events>([this] { heard_.append(heard_.empty() ? "" : " ").append(Events::NAME); }), ...);
    }
    /// The names of the events since the last call.
    std::string heard() { return std::exchange(heard_, ""); }

    template <typename T = Node>
    [[nodiscard]] static T* find(Node& below, std::string_view name) {
        // A node with the right name but another type does not end the search. The first match
        // wins, parents before children; null means none.
        auto* found = below.name() == name ? dynamic_cast<T*>(&below) : nullptr;
        for (const auto& child : below.children()) {
            found = found != nullptr ? found : find<T>(*child, name);
        }
        return found;
    }
    void tap(std::string_view name) { screen.tap(find(root, name)->boundsIn(root).centre()); }

    // Declared first because the members below are initialised from it.
    TestStage screen;
    TestSave player{screen.time};
    UiKit kit{screen.images, screen.animations,     screen.sounds,
              player.local,  screen.time.scheduler, screen.viewport};
    Node& root = screen.root;

private:
    std::string heard_;
};

} // namespace lumora::test
