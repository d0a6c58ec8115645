#pragma once

#include "platform/clock.hpp"
#include "ui/map/counter_widget.hpp"

namespace lumora {

class Lives;

/// "mm:ss", or "hh:mm:ss" from an hour on; whole days are left out.
[[nodiscard]] std::string clockReading(Millis span);

/// The lives, and the time until the next one returns.
class HeartInt : public CounterWidget {
public:
    HeartInt(const UiKit& kit, Lives& lives);

private:
    void setStateHeart();

    const Local& local_;
    Lives& lives_;
    int heart_ = 0;
};

} // namespace lumora
