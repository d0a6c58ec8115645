#pragma once

#include "platform/signal.hpp"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace lumora {

/// Where the game says what went wrong. It prints nothing itself: the program listens and decides.
class Log {
public:
    enum class Severity {
        /// Lifecycle notes and debug reports.
        Info,
        /// Something outside failed, and the game coped.
        Warning,
        /// A texture, clip, sound or string that the game asked for is not there. Scripted runs fail on it.
        MissingContent,
    };

    template <typename... Arguments>
    void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        written.emit(Severity::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <typename... Arguments>
    void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        written.emit(Severity::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <typename... Arguments>
    void missing(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        written.emit(Severity::MissingContent, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    Signal<Severity, std::string> written;
};

} // namespace lumora
