#pragma once

#include <memory>
#include <utility>

namespace lumora {

/// Stands for the life of the object that holds it. Listeners, timers and requests are tied to one, and
/// are dropped silently once it has ended, so that nothing calls the dead.
class Lifetime {
public:
    /// Tells whether a lifetime still lasts, without prolonging it.
    class Watch {
    public:
        Watch() = default;
        [[nodiscard]] bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<char>& token) : token_(token) {}
        std::weak_ptr<char> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    [[nodiscard]] Watch watch() const { return Watch(token_); }
    [[nodiscard]] bool alive() const { return token_ != nullptr; }

    void end() { token_.reset(); }
    /// Drops everything that was tied so far and starts afresh: the life of one showing, or one request.
    void renew() { token_ = std::make_shared<char>(); }

    /// Wraps a callback so that it does nothing once this lifetime has ended.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [life = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (life.alive()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

} // namespace lumora
