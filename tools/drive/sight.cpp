/*
 * Answers what is shown and what can be touched by walking the display tree and hit-testing the
 * stage. touchPoint is the base: reachableButtons asks it about each enabled button, and
 * takesInput builds on both. Nothing is stored, so an answer holds just for the moment of the
 * call.
 */
#include "sight.hpp"

#include "dialogs/modal_dialog.hpp"
#include "display/button.hpp"
#include "flow/tutorial/tutorial.hpp"
#include "level/view/level.hpp"

#include <ranges>

namespace lumora::drive {
namespace {

/// As shares of a node's box: the middle, then around it.
constexpr std::array<Point, 5> TRIES{{{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}};

bool isWithin(const Node* node, const Node& ancestor) {
    // The walk goes up the parents and ends at null, which is also what a touch that hits nothing
    // may start with.
    return node != nullptr && (node == &ancestor || isWithin(node->parent(), ancestor));
}

void collectButtons(Stage& stage, Node& node, std::vector<Point>& points) {
    // A node that fails here takes its whole branch with it, whatever the state of the buttons
    // inside.
    if (!node.attached() || !node.visible() || !node.touchable()) {
        return;
    }
    if (const auto* button = dynamic_cast<const Button*>(&node); button != nullptr && button->enabled()) {
        if (const std::optional<Point> point = touchPoint(stage, node)) {
            points.push_back(*point);
        }
    }
    for (const auto& child : node.children()) {
        collectButtons(stage, *child, points);
    }
}

} // namespace

Node* findShown(Node& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto children = root.children();
    // Later children lie in front of earlier ones, so going backwards finds the frontmost match
    // first.
    for (const auto& child : std::views::reverse(children)) {
        Node& node = *child;
        if (!node.attached() || !node.visible()) {
            continue;
        }
        Node* found = nullptr;
        if (node.name() == path.substr(0, slash)) {
            // For "A/b" a node named "A" is searched for "b". If that fails, the full path is
            // tried below the same node, so an "A" inside an "A" is found too.
            found = slash == std::string_view::npos ? &node : findShown(node, path.substr(slash + 1));
        }
        if (found = found != nullptr ? found : findShown(node, path); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::string_view shownScreen(Stage& stage) {
    for (const std::string_view name : {"Menu", "MainMap", "BonusMap", "Level"}) {
        if (findShown(stage, name) != nullptr) {
            return name;
        }
    }
    return {};
}

std::vector<std::string> openDialogs(Node& root) {
    if (const auto* dialog = dynamic_cast<const ModalDialog*>(&root)) {
        // The search stops at a dialog, open or not, so dialogs nested in it are not reported.
        return dialog->isOpen() ? std::vector{dialog->name()} : std::vector<std::string>{};
    }
    std::vector<std::string> names;
    for (const auto& child : root.children()) {
        if (child->attached()) {
            std::ranges::move(openDialogs(*child), std::back_inserter(names));
        }
    }
    return names;
}

bool takesInput(Stage& stage, Node& node) {
    // The board is touched directly and not through buttons, so a level needs its own test: it
    // must accept a swap, with no lesson fading and no dialog open.
    if (const auto* level = dynamic_cast<const Level*>(&node)) {
        const auto* lesson = findShown<Tutorial>(node, "Tutorial");
        const bool fading =
            lesson != nullptr && std::holds_alternative<tutorial_wait::Fade>(lesson->waitsFor());
        return level->takesSwap() && !fading && openDialogs(stage).empty() && touchPoint(stage, node);
    }
    // A dialog's delay runs before its dimming comes, so the screen under it is not covered yet.
    const bool underDialog = node.name() == shownScreen(stage) && !openDialogs(stage).empty();
    return !underDialog && !reachableButtons(stage, node).empty();
}

std::optional<Point> touchPoint(Stage& stage, Node& node) {
    // Cut to the stage, so that a node half off the edge is tried where it shows. A box from -100
    // to 100 becomes 0 to 100, and the first try is at 50.
    const Rect box = node.stageBounds().intersected({0, 0, stage.size().width, stage.size().height});
    for (const Point share : TRIES) {
        const Point point{box.x + box.width * share.x, box.y + box.height * share.y};
        // A hit on a child counts, such as the label of a button. A hit on anything else means
        // that the node is covered there.
        if (!box.empty() && isWithin(stage.hitTest(point), node)) {
            return point;
        }
    }
    return std::nullopt;
}

std::vector<Point> reachableButtons(Stage& stage, Node& node) {
    std::vector<Point> points;
    collectButtons(stage, node, points);
    return points;
}

} // namespace lumora::drive
