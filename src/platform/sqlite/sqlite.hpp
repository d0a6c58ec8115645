#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora {
class Log;
}

namespace lumora::sqlite {

/// What every call here throws when SQLite refuses.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    /// Whether the fault lies in the file's content, and not in the disk or the rights to it.
    [[nodiscard]] bool damagedFile() const;

private:
    int code_;
};

/// What is bound to a "?": values never become part of the SQL.
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;
using Values = std::initializer_list<Value>;

/// A query with its cursor: `for (auto rows = connection.query(...); rows.next();) {...}`.
class Rows {
public:
    /// Moves to the next row; false after the last.
    bool next();

    [[nodiscard]] std::string text(int column) const;

private:
    friend class Connection;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    Rows(sqlite3* handle, std::string_view sql, Values values);

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

/// One open database, in write-ahead mode: a commit is atomic, and does not wait for the disk.
class Connection {
public:
    /// `schema` is a script that is run on every opening, so it says "IF NOT EXISTS". A damaged file is
    /// renamed, with a warning, and a new one begun. Throws `StartupError` if that fails too.
    [[nodiscard]] static Connection open(const std::filesystem::path& file, const char* schema, Log& log);
    [[nodiscard]] static Connection inMemory(const char* schema);
    /// An existing file, for reading alone: nothing in it is changed, and nothing is set aside. Throws
    /// `Error`.
    [[nodiscard]] static Connection readOnly(const std::filesystem::path& file);

    /// The file was found damaged, and set aside, when this was opened.
    [[nodiscard]] bool begunAfresh() const { return begunAfresh_; }

    [[nodiscard]] Rows query(std::string_view sql, Values values = {}) const;
    /// Runs one statement, and tells how many rows it changed.
    int execute(std::string_view sql, Values values = {});

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    Connection(const std::filesystem::path& file, const char* schema);
    Connection() = default;
    void runScript(const char* script);

    std::unique_ptr<sqlite3, Closer> handle_;
    bool begunAfresh_ = false;
};

/// Undoes all that was done in its scope, unless it is committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool committed_ = false;
};

} // namespace lumora::sqlite
