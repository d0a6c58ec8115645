#include "core/record/player_store.hpp"

#include "core/record/user_data_codec.hpp"

namespace lumora {

PlayerStore::PlayerStore(Storage& storage, const CorePorts& ports)
    : store_(storage, ports, SHARED_USERDATA_VERSION, "flush") {
    // Lays stored values over the built-in ones, so the record can be read before open.
    load();
}

void PlayerStore::open(SharedUserData defaults) {
    data_ = std::move(defaults);
    // The defaults have just replaced everything read so far, so the stored values are laid over
    // them again.
    load();
    open_ = true;
}

void PlayerStore::load() {
    if (const auto json = store_.read()) {
        decodeUserData(*json, data_);
    }
}

bool PlayerStore::flush(Durability durability) {
    // While flushes are held this answers true without writing; only the flush that ends
    // flushTogether tells whether the disk was reached.
    return open_ && (holdingFlushes_ || store_.write(encodeUserData(data_), durability));
}

bool PlayerStore::flushTogether(const std::function<void()>& changes) {
    holdingFlushes_ = true;
    try {
        changes();
    } catch (...) {
        // Left set, the flag would keep every later flush from writing.
        holdingFlushes_ = false;
        throw;
    }
    holdingFlushes_ = false;
    return flush(Durability::Synced);
}

} // namespace lumora
