#pragma once

#include "platform/storage/storage.hpp"

#include <functional>
#include <map>

namespace lumora {

/// Stores that last as long as this object: a test restarts a game by handing it to the next one.
class MemoryStorage final : public Storage {
public:
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    FlushResult flushAll(const std::vector<StoreText>& stores, Durability durability) override;

    /// Lets that many more flushes through and fails the rest, as a full disk or a power cut would.
    void failAfter(int flushes) { flushesLeft_ = flushes; }
    void setFailing(bool failing) { flushesLeft_ = failing ? std::optional(0) : std::nullopt; }

    /// Successful flushes.
    [[nodiscard]] int flushCount() const { return flushCount_; }

private:
    std::map<std::string, std::string, std::less<>> stores_;
    std::optional<int> flushesLeft_;
    int flushCount_ = 0;
};

} // namespace lumora
