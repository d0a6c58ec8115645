#pragma once

#include "platform/clock.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace lumora {

/// Why a database request failed. The numbers travel in analytics events.
enum class DatabaseErrorKind {
    Absent = 0,
    /// No reply came, so the request may or may not have been carried out.
    Lan = 1,
    /// The server refused, or its reply made no sense.
    Database = 2,
    NotFound = 3,
    /// The player's row is not known yet; nothing was sent.
    NotInited = 4,
    /// There was nothing valid to send.
    InputData = 5,
    /// The caller gave up waiting.
    Timeout = 6,
};

struct DatabaseError {
    DatabaseErrorKind kind = DatabaseErrorKind::Absent;
    std::string text;
    /// The server's own code, "ERROR_LAN" when it was not reached, or empty.
    std::string code;
};

/// What a request brought back: a value, or the reason why there is none.
template <typename Value = std::monostate>
class DatabaseResult {
public:
    DatabaseResult(Value value = {}) : outcome_(std::move(value)) {}
    DatabaseResult(DatabaseError error) : outcome_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<Value>(outcome_); }
    [[nodiscard]] const Value& operator*() const { return std::get<Value>(outcome_); }
    [[nodiscard]] const Value* operator->() const { return &**this; }

    /// Of a failure only.
    [[nodiscard]] const DatabaseError& error() const { return std::get<DatabaseError>(outcome_); }
    [[nodiscard]] DatabaseErrorKind errorKind() const {
        return *this ? DatabaseErrorKind::Absent : error().kind;
    }

private:
    std::variant<Value, DatabaseError> outcome_;
};

template <typename Value = std::monostate>
using DatabaseCallback = std::function<void(const DatabaseResult<Value>&)>;

/// A retry budget that never runs out in practice.
inline constexpr int RETRY_COUNT_MAX = 999'999;

/// How long to wait before sending a failed request again.
[[nodiscard]] constexpr Millis retryDelay(int retriesMade) {
    constexpr std::array<Millis, 9> RETRY_DELAY_ARRAY{1000,   2000,   3000,   4000,  8000,
                                                      12'000, 30'000, 50'000, 90'000};
    return RETRY_DELAY_ARRAY[std::clamp<int>(retriesMade, 0, RETRY_DELAY_ARRAY.size() - 1)];
}

} // namespace lumora
