#pragma once

#include "platform/sqlite/sqlite.hpp"
#include "platform/storage/storage.hpp"

namespace lumora {

/// Named stores as the rows of `stores(name, json)` in one SQLite file.
class SqliteStorage final : public Storage {
public:
    static constexpr std::string_view FILE_NAME = "stores.db";

    /// A damaged file is set aside, with a warning. Throws `StartupError` if none can be opened.
    SqliteStorage(const std::filesystem::path& file, Log& log);

    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    /// One store, read before the game opens the file, and without changing it. Nothing if the file is
    /// missing or cannot be read: the game's own opening deals with that.
    [[nodiscard]] static std::optional<std::string> peek(const std::filesystem::path& file,
                                                         std::string_view name);
    FlushResult flushAll(const std::vector<StoreText>& stores, Durability durability) override;

private:
    sqlite::Connection connection_;
    std::string file_;
    Log& log_;
    /// A run of failures is told of once.
    bool failing_ = false;
};

} // namespace lumora
