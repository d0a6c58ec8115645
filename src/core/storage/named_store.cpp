/*
 * Reads and writes one named text in the storage, turning away text that is no JSON object and
 * reporting failed writes.
 */
#include "core/storage/named_store.hpp"

#include "core/build_info.hpp"
#include "platform/json_fields.hpp"

namespace lumora {

NamedStore::NamedStore(Storage& storage, const CorePorts& ports, std::string_view version,
                       std::string flushStep)
    : storage_(storage),
      ports_(ports),
      name_(std::string(APP_NAME).append(version)),
      flushStep_(std::move(flushStep)) {}

std::optional<std::string> NamedStore::read() {
    auto text = storage_.read(name_);
    // Set aside before answering, so the caller starts as if nothing had been stored.
    if (text && !parseJson(*text).is_object()) {
        storage_.setAside(name_);
        return std::nullopt;
    }
    return text;
}

bool NamedStore::write(std::string json, Durability durability) {
    const FlushResult result = storage_.flush(name_, std::move(json), durability);
    // To make its report, analytics reads the stores, and some reads write.
    if (!result.ok && !std::exchange(reporting_, true)) {
        ports_.analytics->error({"SaveManager", flushStep_ + "Result", result.error},
                                {static_cast<double>(result.size)});
        reporting_ = false;
    }
    return result.ok;
}

} // namespace lumora
