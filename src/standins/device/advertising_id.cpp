#include "standins/device/advertising_id.hpp"

#include "platform/json_fields.hpp"
#include "platform/storage/storage.hpp"

#include <fmt/core.h>

#include <random>

namespace lumora {
namespace {

constexpr const char* STORE_NAME = "DesktopDevice";

} // namespace

std::string storedAdvertisingId(Storage& storage) {
    auto id = textField(parseJson(storage.read(STORE_NAME).value_or("{}")), "advertisingId");
    if (id.empty()) {
        std::random_device source;
        id = fmt::format("{:08x}-{:08x}-{:08x}-{:08x}", source(), source(), source(), source());
        storage.flush(STORE_NAME, jsonText({{"advertisingId", id}}));
    }
    return id;
}

} // namespace lumora
