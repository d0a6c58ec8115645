/*
 * Passes a caught exception to the listeners; if one of them throws in turn, that second error
 * ends here as a line on stderr.
 */
#include "platform/fault_barrier.hpp"

#include <cstdio>

namespace lumora {

void FaultBarrier::report(const std::exception_ptr& fault) const {
    if (uncaught.empty()) {
        std::rethrow_exception(fault);
    }
    try {
        uncaught.emit(fault);
    } catch (...) {
        std::fputs("lumora: an error was raised while another was being reported\n", stderr);
    }
}

} // namespace lumora
