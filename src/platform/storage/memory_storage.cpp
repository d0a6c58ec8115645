/*
 * Holds the stores in a map and can be told to start failing, where a refused flush changes no
 * store.
 */
#include "platform/storage/memory_storage.hpp"

namespace lumora {

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
    const auto found = stores_.find(name);
    return found == stores_.end() ? std::nullopt : std::optional(found->second);
}

FlushResult MemoryStorage::flushAll(const std::vector<StoreText>& stores, Durability /*durability*/) {
    // No value means no limit, and does not equal 0. After `failAfter(2)` the count goes 2, 1, 0,
    // and the third flush fails, as do those after it.
    if (flushesLeft_ == 0) {
        report(StorageTrouble::NotSaved);
        return {.ok = false, .size = totalSize(stores), .error = "the disk is full"};
    }
    if (flushesLeft_) {
        --*flushesLeft_;
    }
    for (const auto& store : stores) {
        stores_[store.name] = store.json;
    }
    ++flushCount_;
    return {.ok = true, .size = totalSize(stores)};
}

} // namespace lumora
