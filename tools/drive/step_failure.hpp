#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace lumora::drive {

/// Why a line of a script could not be carried out.
class StepFailure : public std::runtime_error {
public:
    template <typename... Arguments>
    explicit StepFailure(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

} // namespace lumora::drive
