#pragma once

#include "core/record/shared_user_data.hpp"
#include "core/storage/named_store.hpp"

namespace lumora {

/// The player's record in memory, and its way to the disk. Whoever changes it flushes it. What is stored can
/// be read from the start; it can be changed once the store is open.
class PlayerStore {
public:
    static constexpr std::string_view SHARED_USERDATA_VERSION = "1.6";

    PlayerStore(Storage& storage, const CorePorts& ports);

    /// Keys that are absent, or hold the wrong type, take their value from `defaults`.
    void open(SharedUserData defaults);
    [[nodiscard]] bool isOpen() const { return open_; }

    [[nodiscard]] SharedUserData& data() { return data_; }
    SharedUserData* operator->() { return &data_; }
    const SharedUserData* operator->() const { return &data_; }

    /// After a failure the changes stay in memory, and the next flush carries them.
    bool flush(Durability durability = Durability::Ordinary);

    /// Whatever `changes` flushes reaches the disk in one synced write, at its end.
    bool flushTogether(const std::function<void()>& changes);

    /// Changes one key and flushes.
    template <typename Value, typename Owner>
    void set(Value Owner::*key, std::type_identity_t<Value> value) {
        data_.*key = std::move(value);
        flush();
    }

private:
    void load();

    NamedStore store_;
    SharedUserData data_;
    bool open_ = false;
    bool holdingFlushes_ = false;
};

/// The entry of a sparse table of the record, or 0 or false when there is none.
template <typename Key, typename Value>
[[nodiscard]] Value entryOf(const std::map<Key, Value>& table, const std::type_identity_t<Key>& key) {
    const auto found = table.find(key);
    return found == table.end() ? Value() : found->second;
}

} // namespace lumora
