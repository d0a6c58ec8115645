#pragma once

#include <stdexcept>
#include <string>

namespace lumora::backend {

/// A refusal, with the code that the hosted database gives it.
class RestError : public std::runtime_error {
public:
    enum Code {
        ObjectNotFound = 101,
        InvalidQuery = 102,
        InvalidKeyName = 105,
        InvalidJson = 107,
        IncorrectType = 111,
    };

    RestError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}

    [[nodiscard]] Code code() const { return code_; }
    [[nodiscard]] int status() const { return code_ == ObjectNotFound ? NOT_FOUND : BAD_REQUEST; }

private:
    static constexpr int BAD_REQUEST = 400;
    static constexpr int NOT_FOUND = 404;

    Code code_;
};

} // namespace lumora::backend
