#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

class AnimSprite;

/// What is drawn over an object to show its role: a special's glow, a chain, a cage, a bomb's dial.
class GemOverlay {
public:
    GemOverlay(const PlayViewKit& kit, Node& layer) : kit_(kit), layer_(layer) {}

    /// Follows a change of the subtype, or of a bomb's counter.
    void show(rules::SubType subType, int counter);
    /// Gives what it has back to the pool.
    void clear() { show(rules::SubType::Plain, 0); }

    /// Null for a plain object.
    [[nodiscard]] Node* node() const { return node_; }

private:
    void build();
    void showCounter();
    void addDigits(const std::string& digits);

    const PlayViewKit& kit_;
    Node& layer_;
    rules::SubType subType_ = rules::SubType::Plain;
    std::optional<int> counter_;
    Node* node_ = nullptr;
    /// The same node, when it is a clip.
    AnimSprite* sprite_ = nullptr;
};

} // namespace lumora
