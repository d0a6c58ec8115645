#pragma once

#include "display/handle.hpp"
#include "display/node.hpp"
#include "flow/map/map_events.hpp"
#include "flow/map/map_services.hpp"
#include "platform/clock.hpp"
#include "platform/timer.hpp"

namespace lumora {

class MapWidgets;

/// What the two maps share: a scene with widgets over it, which opens after a delay. A map stays in the tree
/// while it is hidden, and so knows whether a dialog is open when it is next shown.
class Map : public Node {
public:
    enum class Place { Island, Cave };

    /// Sends `ApplicationModuleConstructed` shortly after, and `MapShow` once the map has opened.
    void show();
    /// Harmless when it is hidden already.
    void hide();

    [[nodiscard]] bool touchEnabled() const { return touchable(); }
    /// Counted: each false needs its own true.
    void setTouchEnabled(bool enabled);

protected:
    Map(std::string_view name, Place place, MapServices services);

    /// Builds all but the widgets, and answers how long the opening takes.
    virtual Millis createScene(Node& scene) = 0;
    /// The last moment to take out of the scene what is to outlive it.
    virtual void leaveScene() {}
    /// Details are hidden while a dialog is open.
    virtual void changeDetails(bool visible);

    [[nodiscard]] const MapServices& services() const { return services_; }
    [[nodiscard]] MapWidgets& widgets() const { return *widgets_; }

private:
    void announce(Millis delay);

    Place place_;
    MapServices services_;
    Timer showTimer_;
    Handle<Node> scene_;
    Handle<MapWidgets> widgets_;
    int touchDisables_ = 0;
    bool modalEnabled_ = false;
};

} // namespace lumora
