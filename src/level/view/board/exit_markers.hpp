#pragma once

#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The signs that breathe under the board: where items leave, where the field goes on, and where a black bomb
/// must not arrive.
class ExitMarkers final : public Node {
public:
    explicit ExitMarkers(const PlayViewKit& kit);

    [[nodiscard]] bool empty() const { return children().empty(); }

    void hear(const event::ScrollStarted& /*started*/) { setVisible(false); }
    void hear(const event::ScrollEnded& ended);

private:
    struct Look;

    void addMarkers(const PlayViewKit& kit, const Look& look, const std::vector<rules::Cell>& cells);
    void breathe(double lowestY);
};

} // namespace lumora
