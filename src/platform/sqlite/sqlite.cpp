/*
 * Wraps SQLite's C calls so that a failing code becomes an exception and each handle or statement
 * has an owner that releases it. One constructor opens, checks and sets up a database; `query`
 * then prepares and binds a statement that the caller steps through, and `execute` runs the same
 * path to its end. `open` adds recovery: damaged content is moved aside and the constructor is
 * tried once more. A transaction borrows its connection, and must not outlive it.
 */
#include "platform/sqlite/sqlite.hpp"

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/startup_error.hpp"

#include <sqlite3.h>

#include <array>

namespace lumora::sqlite {
namespace {

namespace fs = std::filesystem;

// Only a checkpoint waits for the disk. With a log this long (32 MB) it nearly always falls on closing.
constexpr const char* PRAGMAS = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                "PRAGMA wal_autocheckpoint = 8192; PRAGMA busy_timeout = 1000;";

// SQLite keeps only its latest message for a connection, so this must run before another call on
// the same handle.
void check(sqlite3* handle, int code) {
    if (code != SQLITE_OK) {
        throw Error(code, sqlite3_errmsg(handle));
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    // `SQLITE_TRANSIENT` has SQLite copy the text, so the view need only live until the bind
    // returns.
    int operator()(std::string_view text) const {
        // A null pointer, which an empty view may hold, would bind NULL.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

constexpr const char* MEMORY = ":memory:";
constexpr std::array<const char*, 2> COMPANIONS = {"-wal", "-shm"};

/// SQLite gives its log and its shared memory the rights of the database, which it would make by the umask.
void closeToSqlite(const fs::path& file) {
    makePrivateFile(file);
    for (const char* suffix : COMPANIONS) {
        closeToOthers(file.string() + suffix);
    }
}

/// Renames the file, and its log with it, to a name that is still free.
fs::path setAside(const fs::path& file) {
    std::string spare;
    for (int copy = 1; spare.empty() || fs::exists(spare); ++copy) {
        spare = fmt::format("{}.damaged-{}", file.string(), copy);
    }
    fs::rename(file, spare);
    // A log left under the old name would lie beside the new database as if it were its own.
    // Either companion may be absent, and that error is dropped.
    for (const char* suffix : COMPANIONS) {
        std::error_code absent;
        fs::rename(file.string() + suffix, spare + suffix, absent);
    }
    return spare;
}

} // namespace

bool Error::damagedFile() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

void Rows::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Rows::Rows(sqlite3* handle, std::string_view sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(handle, sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Owned before the binding starts, so that a failed bind still finalizes it. SQLite counts
    // parameters from 1, hence `++index` before use.
    statement_.reset(statement);
    int index = 0;
    for (const auto& value : values) {
        check(handle, std::visit(Binder{statement, ++index}, value));
    }
}

bool Rows::next() {
    const int code = sqlite3_step(statement_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        check(sqlite3_db_handle(statement_.get()), code);
    }
    return code == SQLITE_ROW;
}

std::string Rows::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column));
    return bytes != nullptr ? std::string(bytes, size) : std::string();
}

// The `_v2` form keeps the database alive until its last statement is finalized, so `Rows` may
// outlive the connection that made them.
void Connection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Connection::Connection(const fs::path& file, const char* schema) {
    if (file != MEMORY) {
        closeToSqlite(file);
    }
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(file.c_str(), &handle);
    // A failed open usually leaves a handle too: it is owned first, so that the throw from `check`
    // closes it.
    handle_.reset(handle);
    check(handle, code);

    // Before anything is written, so that a damaged file is kept just as it was found.
    if (auto verdict = query("PRAGMA quick_check(1)"); verdict.next() && verdict.text(0) != "ok") {
        throw Error(SQLITE_CORRUPT, "its pages do not fit together");
    }
    runScript(PRAGMAS);
    runScript(schema);
}

Connection Connection::open(const fs::path& file, const char* schema, Log& log) {
    try {
        try {
            return {file, schema};
        } catch (const Error& error) {
            // A locked or forbidden file is not damaged, so it is not renamed. That error, a
            // failed rename and a second failed opening all reach the outer handler and become a
            // `StartupError`. The failed constructor has already closed its handle when the rename
            // comes.
            if (!error.damagedFile()) {
                throw;
            }
            log.warning("{} cannot be read ({}). It is kept as {}, and a new one is begun.", file.string(),
                        error.what(), setAside(file).filename().string());
            Connection fresh(file, schema);
            fresh.begunAfresh_ = true;
            return fresh;
        }
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("cannot open {}: {}", file.string(), error.what()));
    }
}

Connection Connection::inMemory(const char* schema) {
    return {MEMORY, schema};
}

Connection Connection::readOnly(const fs::path& file) {
    Connection connection;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    connection.handle_.reset(handle);
    check(handle, code);
    return connection;
}

Rows Connection::query(std::string_view sql, Values values) const {
    return {handle_.get(), sql, values};
}

int Connection::execute(std::string_view sql, Values values) {
    for (auto rows = query(sql, values); rows.next();) {
    }
    return sqlite3_changes(handle_.get());
}

void Connection::runScript(const char* script) {
    check(handle_.get(), sqlite3_exec(handle_.get(), script, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    // Takes the write lock now, so that a rival writer is met here and not halfway through the
    // work. If this throws, the destructor does not run, and no rollback is tried.
    connection_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) {
        return;
    }
    try {
        connection_.execute("ROLLBACK");
    } catch (const Error&) { // NOLINT(bugprone-empty-catch)
        // After a full disk or an I/O error SQLite has rolled back by itself.
    }
}

void Transaction::commit() {
    connection_.execute("COMMIT");
    // Set only after success: a `COMMIT` that throws leaves the destructor to roll back.
    committed_ = true;
}

} // namespace lumora::sqlite
