#pragma once

#include <stdexcept>

namespace lumora {

/// A socket for a service that can only be built after the object that calls it, because it needs that
/// object in turn. Whoever builds both connects them before either is started.
template <typename Service>
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    void connect(Service& service) { service_ = &service; }

    Service* operator->() const {
        if (service_ == nullptr) {
            throw std::logic_error("A port was used before it was connected");
        }
        return service_;
    }

private:
    Service* service_ = nullptr;
};

} // namespace lumora
