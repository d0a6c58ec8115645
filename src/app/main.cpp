#include "app/desktop_program.hpp"
#include "platform/startup_error.hpp"
#include "platform/window/failure_box.hpp"

#include <fmt/core.h>
#include <malloc.h>

namespace {

/// Left to itself the allocator learns to keep blocks as large as a picture, and never gives them back.
void returnLargeBlocksAtOnce() {
    constexpr int LARGE_BLOCK = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

} // namespace

int main(int argumentCount, const char* const* arguments) {
    using namespace lumora;
    returnLargeBlocksAtOnce();
    // A mistake in the options is for whoever typed them; past them, the player may have no terminal.
    bool optionsRead = false;
    try {
        const CommandLine options =
            parseCommandLine({arguments, static_cast<std::size_t>(argumentCount)},
                             {.name = "lumora",
                              .summary = "A match-3 adventure on an island lit by crystals.",
                              .windowed = true});
        optionsRead = true;
        if (options.answer) {
            fmt::print("{}", *options.answer);
        } else {
            DesktopProgram(options).run();
        }
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        fmt::print(stderr, "lumora: {}\n", error.what());
        if (optionsRead) {
            showFailureBox(error.what());
        }
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
