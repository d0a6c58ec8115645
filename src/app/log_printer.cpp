#include "app/log_printer.hpp"

#include "platform/settings.hpp"

namespace lumora {

LogPrinter::LogPrinter(Log& log, const Settings& settings) {
    log.written.connect(
        lifetime_, [verbose = settings.flag("log.verbose")](Log::Severity severity, const std::string& line) {
            if (verbose || severity != Log::Severity::Info) {
                // Not fmt::print, which throws when the stream is closed or the disk is full.
                std::fputs((line + "\n").c_str(), stderr);
            }
        });
}

} // namespace lumora
