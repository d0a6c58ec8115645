#pragma once

#include "platform/signal.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// The whole new content of one named store.
struct StoreText {
    std::string name;
    std::string json;
};

enum class Durability {
    /// Survives a crash of the game, and does not wait for the disk.
    Ordinary,
    /// Survives a power cut: for what the player has paid for.
    Synced,
};

struct FlushResult {
    bool ok = false;
    /// How many bytes of JSON were handed in.
    std::size_t size = 0;
    std::string error;
};

/// What the player is to be told of: progress that cannot be kept, or a store that could not be read.
enum class StorageTrouble {
    /// A flush has failed: the disk is full, or cannot be written.
    NotSaved,
    /// A damaged store was kept under another name, and begun afresh.
    SetAside,
};

/// Named stores, each one JSON text. Turning that text into types is its owner's business.
class Storage {
public:
    Storage() = default;
    virtual ~Storage() = default;
    /// The listeners stay with their object; the troubles go with the stores.
    Storage(const Storage& other) : troubles_(other.troubles_) {}
    Storage& operator=(const Storage& other) {
        troubles_ = other.troubles_;
        return *this;
    }

    /// Nothing if that store was never flushed.
    [[nodiscard]] virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// One transaction: all of the stores are replaced, or none.
    virtual FlushResult flushAll(const std::vector<StoreText>& stores, Durability durability) = 0;

    FlushResult flush(std::string name, std::string json, Durability durability = Durability::Ordinary) {
        return flushAll({{std::move(name), std::move(json)}}, durability);
    }

    /// Keeps a text that its owner cannot read under another name, so that the next flush does not lose it.
    void setAside(std::string_view name);

    /// Each kind of trouble, the first time it comes in this run. Those that come before anyone listens,
    /// as a damaged store does, are kept in `troubles()`.
    Signal<StorageTrouble> troubled;
    [[nodiscard]] const std::set<StorageTrouble>& troubles() const { return troubles_; }

protected:
    [[nodiscard]] static std::size_t totalSize(const std::vector<StoreText>& stores);
    void report(StorageTrouble trouble);

private:
    std::set<StorageTrouble> troubles_;
};

} // namespace lumora
