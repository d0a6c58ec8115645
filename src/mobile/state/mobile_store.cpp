/*
 * Holds the mobile layer's state in memory and writes all of it as one text at each flush. `open`
 * comes first, since it sets the name that later flushes write under.
 */
#include "mobile/state/mobile_store.hpp"

#include "core/platform_config.hpp"
#include "mobile/state/mobile_codec.hpp"
#include "platform/log.hpp"

namespace lumora {

void MobileStore::open(const PlatformConfig& config) {
    if (config.gameid.empty()) {
        log_.warning("WARNING: gameid not configured!");
    }
    name_ = "kvdata_" + (config.gameid.empty() ? "test" : config.gameid);
    data_ = {.firstlaunchtime = clock_.now(),
             .notificationsEnabled = config.autoregister,
             .lastRewardedAdTime = clock_.now()};

    // `data_` already holds the defaults here, so a text that cannot be read leaves them in use.
    if (auto stored = parseSaveData(storage_.read(name_).value_or("{}"), data_)) {
        data_ = std::move(*stored);
    } else {
        log_.warning("The store {} cannot be read; it is set aside.", name_);
        storage_.setAside(name_);
    }
}

void MobileStore::noteLaunch(std::optional<Instant> storageCreated) {
    // Only an absent flag makes this the first launch; a stored true or false both turn into
    // false.
    data_.firstlaunch = !data_.firstlaunch.has_value();
    if (!firstLaunch() && storageCreated) {
        data_.firstlaunchtime = *storageCreated;
    }
    flush();
}

void MobileStore::retryFailedFlush() {
    if (notFlushed_) {
        flush();
    }
}

void MobileStore::flush() {
    const auto result = storage_.flush(name_, saveDataText(data_));
    notFlushed_ = !result.ok;
    if (notFlushed_) {
        log_.warning("The store {} could not be saved: {}", name_, result.error);
    }
}

} // namespace lumora
