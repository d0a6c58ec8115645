#pragma once

#include "core/ports/core_ports.hpp"
#include "platform/storage/storage.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// One of the three local stores, as a text. A write that fails is reported to analytics.
class NamedStore {
public:
    /// `version` completes the store's name; `flushStep` names its writes in reports.
    NamedStore(Storage& storage, const CorePorts& ports, std::string_view version, std::string flushStep);

    /// Nothing when there is no such store. One that is no JSON object is set aside, and counts as none.
    [[nodiscard]] std::optional<std::string> read();
    bool write(std::string json, Durability durability = Durability::Ordinary);

private:
    Storage& storage_;
    const CorePorts& ports_;
    std::string name_;
    std::string flushStep_;
    bool reporting_ = false;
};

} // namespace lumora
