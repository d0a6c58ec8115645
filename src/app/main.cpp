#include "app/desktop_program.hpp"

#include <fmt/core.h>

int main(int argumentCount, const char* const* arguments) {
    using namespace lumora;
    try {
        const CommandLine options =
            parseCommandLine({arguments, static_cast<std::size_t>(argumentCount)},
                             {"lumora", "A match-3 adventure on an island lit by crystals."});
        if (options.answer) {
            fmt::print("{}", *options.answer);
        } else {
            DesktopProgram(options).run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
