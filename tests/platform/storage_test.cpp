/*
 * Checks that stores survive restarts, failed writes and damaged files, and that files and folders
 * are readable by their owner alone. Most cases open a SqliteStorage over one file in a temporary
 * folder, close it by ending a block or a statement, and open it again to see what was really
 * kept. Troubles reach the player by a signal or, if found while opening, by a list that waits to
 * be read.
 */
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/sqlite/sqlite_storage.hpp"
#include "platform/startup_error.hpp"
#include "platform/storage/memory_storage.hpp"
#include "support/paths.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace lumora {
namespace {

// The folder is declared before the file path, which is built from it.
struct SqliteStorageTest : testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir.path() / SqliteStorage::FILE_NAME;
    Log log;
};

TEST_F(SqliteStorageTest, KeepsStoresOverARestart) {
    // The quote would end a text literal if the name were pasted into a statement, so the name has
    // to pass as plain data.
    const std::string name = "x'; DROP TABLE stores; --";
    {
        // The block closes this storage before the same file is opened again.
        SqliteStorage storage(file, log);
        storage.flush(name, "1");
        const auto result = storage.flushAll({{name, "[2]"}, {"other", "{}"}}, Durability::Synced);
        EXPECT_TRUE(result.ok);
        // Counts the values alone: 3 bytes of "[2]" and 2 of "{}".
        EXPECT_EQ(result.size, 5U);
    }
    const SqliteStorage storage(file, log);
    EXPECT_EQ(storage.read(name), "[2]");
    EXPECT_EQ(storage.read("other"), "{}");
    EXPECT_FALSE(storage.read("absent"));
}

using Troubles = std::vector<StorageTrouble>;

TEST_F(SqliteStorageTest, AFlushThatFailsHalfWayChangesNothing) {
    SqliteStorage storage(file, log);
    const Lifetime life;
    Troubles heard;
    storage.troubled.connect(life, [&](StorageTrouble trouble) { heard.push_back(trouble); });
    storage.flush("coins", "10");
    // A second connection plants a trigger that refuses just the store "orders". RAISE(FAIL)
    // leaves earlier changes of the transaction in place, so the new value of "coins" goes away
    // only if the storage rolls back itself.
    sqlite::Connection::open(file, "", log)
        .execute("CREATE TRIGGER jam BEFORE INSERT ON stores WHEN new.name = 'orders' "
                 "BEGIN SELECT RAISE(FAIL, 'jammed'); END");

    const auto result = storage.flushAll({{"coins", "99"}, {"orders", "[1]"}}, Durability::Synced);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "jammed");
    EXPECT_EQ(storage.read("coins"), "10");
    // A good write right after the failure shows that no transaction was left open.
    EXPECT_TRUE(storage.flush("coins", "11").ok);
    // The player hears of it once in a run, however often it comes back.
    EXPECT_FALSE(storage.flush("orders", "[2]").ok);
    EXPECT_EQ(heard, Troubles{StorageTrouble::NotSaved});
}

TEST_F(SqliteStorageTest, SetsEachDamagedFileAsideAndSaysSo) {
    const Lifetime life;
    int warnings = 0;
    // Counts each line logged, whatever its severity, so the total of 2 also shows that opening a
    // sound file logs nothing.
    log.written.connect(life, [&](auto, const auto&) { ++warnings; });

    // Long enough that the first 10,000 bytes are a cut database, with a valid beginning but pages
    // missing. The temporary storage is closed before the file is read back.
    SqliteStorage(file, log).flush("player", std::string(50'000, '1'));
    const std::string truncated = readFile(file).value().substr(0, 10'000);
    const std::string garbage(500, 'x');
    for (const auto& damaged : {truncated, garbage}) {
        ASSERT_TRUE(writeFile(file, damaged));
        SqliteStorage storage(file, log);
        EXPECT_TRUE(storage.flush("player", "{}").ok);
        // Found before anyone can listen, it waits to be told.
        EXPECT_THAT(storage.troubles(), testing::ElementsAre(StorageTrouble::SetAside));
    }
    // The second round left a working file behind, so there is nothing more to report.
    EXPECT_TRUE(SqliteStorage(file, log).troubles().empty());
    EXPECT_EQ(warnings, 2);
    // Each damaged file is kept byte for byte under the next free number.
    EXPECT_EQ(readFile(file.string() + ".damaged-1"), truncated);
    EXPECT_EQ(readFile(file.string() + ".damaged-2"), garbage);
}

// The window reads its place before the game opens the file, and must leave a damaged one for the game to
// set aside and tell of.
TEST_F(SqliteStorageTest, APeekReadsOneStoreAndChangesNothing) {
    // SQLite creates an absent file by default, and a peek must not.
    EXPECT_FALSE(SqliteStorage::peek(file, "window"));
    EXPECT_FALSE(std::filesystem::exists(file));
    SqliteStorage(file, log).flush("window", "{}");
    EXPECT_EQ(SqliteStorage::peek(file, "window"), "{}");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::string garbage(500, 'x');
    ASSERT_TRUE(writeFile(file, garbage));
    EXPECT_FALSE(SqliteStorage::peek(file, "window"));
    // Unlike a full opening, the peek neither moves nor rewrites what it cannot read.
    EXPECT_EQ(readFile(file), garbage);
    EXPECT_THAT(SqliteStorage(file, log).troubles(), testing::ElementsAre(StorageTrouble::SetAside));
}

TEST_F(SqliteStorageTest, AFileThatCannotBeOpenedStopsTheStart) {
    // The parent folder does not exist. There is no file to set aside here, so the start ends
    // instead of going on without storage.
    EXPECT_THROW(SqliteStorage(dir.path() / "absent/stores.db", log), StartupError);
}

TEST_F(SqliteStorageTest, ItsFilesAndTheFoldersItMakesAreThePlayersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    // With this mask, plain creation would give files 0644 and folders 0755, so the narrower
    // rights below must come from the code itself. The mask belongs to the whole process, hence
    // the destructor that puts the old one back.
    struct OpenUmask {
        mode_t previous = umask(S_IWGRP | S_IWOTH);
        ~OpenUmask() { umask(previous); }
    } const openUmask;
    const auto rightsOf = [](const fs::path& path) { return fs::status(path).permissions(); };

    const DataFolder folder(dir.path() / "share/lumora");
    ASSERT_TRUE(writeFile(dir.path() / "cache/pictures/promo.png", "png"));
    // A store that an earlier version made by the umask.
    ASSERT_TRUE(writeFile(dir.path() / "backend.db", ""));
    fs::permissions(dir.path() / "backend.db", owner_read | owner_write | group_read | others_read);
    // And a draft that it left behind.
    ASSERT_TRUE(writeFile(dir.path() / "notes.part", "old"));
    fs::permissions(dir.path() / "notes.part", owner_read | owner_write | group_read | others_read);
    // Must replace the old draft without taking over its wider rights.
    ASSERT_TRUE(writeFile(dir.path() / "notes", "new"));
    EXPECT_EQ(readFile(dir.path() / "notes"), "new");
    {
        // Both storages stay open during the check, since SQLite removes the -wal and -shm files
        // when the last connection closes.
        SqliteStorage stores(file, log);
        SqliteStorage backend(dir.path() / "backend.db", log);
        stores.flush("player", "{}");
        backend.flush("player", "{}");
        for (const auto* name : {"stores.db", "stores.db-wal", "stores.db-shm", "backend.db",
                                 "backend.db-wal", "backend.db-shm", "cache/pictures/promo.png", "notes"}) {
            EXPECT_EQ(rightsOf(dir.path() / name), owner_read | owner_write) << name;
        }
    }
    // Parents made on the way to the wanted folder count too, not just the last one.
    for (const auto* name : {"share", "share/lumora", "cache", "cache/pictures"}) {
        EXPECT_EQ(rightsOf(dir.path() / name), owner_all) << name;
    }
}

TEST(Storage, KeepsEveryDifferentUnreadableText) {
    MemoryStorage storage;
    // The repeated "{first" takes no new number, so "{second" becomes the second copy, and the
    // trouble is listed once.
    for (const auto* text : {"{first", "{first", "{second"}) {
        storage.flush("player", text);
        storage.setAside("player");
    }
    EXPECT_EQ(storage.read("player.unreadable-1"), "{first");
    EXPECT_EQ(storage.read("player.unreadable-2"), "{second");
    EXPECT_THAT(storage.troubles(), testing::ElementsAre(StorageTrouble::SetAside));
}

} // namespace
} // namespace lumora
