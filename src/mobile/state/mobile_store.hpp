#pragma once

#include "mobile/state/kv_save_data.hpp"
#include "platform/storage/storage.hpp"

namespace lumora {

class Log;
struct PlatformConfig;

/// The mobile layer's own store. Every change is flushed at once; if that fails, the state in memory stays
/// in use until a later flush succeeds.
class MobileStore {
public:
    MobileStore(Storage& storage, const WallClock& clock, Log& log)
        : storage_(storage), clock_(clock), log_(log) {}

    void open(const PlatformConfig& config);
    /// The first call on an installation is its first launch, and every later one ends that.
    void noteLaunch(std::optional<Instant> storageCreated);

    const KVSaveData* operator->() const { return &data_; }
    [[nodiscard]] bool firstLaunch() const { return data_.firstlaunch.value_or(false); }

    template <typename Change>
    void update(Change change) {
        change(data_);
        flush();
    }

    void retryFailedFlush();

private:
    void flush();

    Storage& storage_;
    const WallClock& clock_;
    Log& log_;
    std::string name_;
    KVSaveData data_;
    bool notFlushed_ = false;
};

} // namespace lumora
