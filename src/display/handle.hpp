#pragma once

#include "platform/lifetime.hpp"

#include <stdexcept>

namespace lumora {

/// Points at something that another owns, such as a node or a tween, and turns null when that ends.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), life_(target.lifetime().watch()) {}

    [[nodiscard]] T* get() const { return life_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }

    /// Throws when null, so that a mistake is reported and the game runs on.
    T& operator*() const {
        if (!life_.alive()) {
            throw std::logic_error("a handle was used after its target had gone");
        }
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// Removes the target, if it is still there.
    void remove() const {
        if (life_.alive()) {
            target_->remove();
        }
    }

private:
    T* target_ = nullptr;
    Lifetime::Watch life_;
};

} // namespace lumora
