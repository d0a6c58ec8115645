#pragma once

#include "platform/log.hpp"

namespace lumora {

class Settings;

/// Prints a log's warnings on the standard error stream, and its notes too if "log.verbose" is set.
class LogPrinter {
public:
    LogPrinter(Log& log, const Settings& settings);

private:
    Lifetime lifetime_;
};

} // namespace lumora
