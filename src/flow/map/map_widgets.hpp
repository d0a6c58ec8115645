#pragma once

#include "flow/map/map.hpp"

namespace lumora {

class CaveInt;
class DayTasksInt;
class MessageInt;
struct Viewport;

/// Everything that stands still over a map. The cave has only the way back, the options and the promotion.
class MapWidgets : public Node {
public:
    MapWidgets(const MapServices& services, Map::Place place);

    /// After the scores have changed.
    void updateState();

private:
    void addPromotion(const MapServices& services);
    void addIslandWidgets(const UiKit& kit, const MapServices::Record& save);
    /// Closes up the right-hand column over the buttons that are missing.
    void updatePanels();

    const Viewport& viewport_;
    Handle<CaveInt> cave_;
    Handle<MessageInt> messages_;
    Handle<DayTasksInt> dayTasks_;
};

} // namespace lumora
