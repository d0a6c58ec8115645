/*
 * Runs a script against one virtual device that lives until the last line is done. drive picks
 * where the lines come from, runScript carries them out in order, and main turns the outcome into
 * the exit code. The first line that throws ends the run.
 */
#include "commands.hpp"
#include "platform/startup_error.hpp"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace lumora::drive {
namespace {

/// Lines are carried out as they come, so that another program can steer by what `dump` prints.
bool runScript(std::istream& script, const CommandLine& options) {
    VirtualDevice device(options);
    Commands commands(device);
    std::string line;
    // Blank lines and remarks are counted too, so the number in a message is the line's place in
    // the script, from 1.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            commands.run(ScriptLine(line));
        } catch (const std::exception& failure) {
            fmt::print(stderr, "lumora-drive: {}, line {} ({}): {}\n", options.operand, number, line,
                       failure.what());
            return false;
        }
    }
    return true;
}

bool drive(const CommandLine& options) {
    if (options.answer) {
        fmt::print("{}", *options.answer);
        return true;
    }
    if (options.operand == "-") {
        return runScript(std::cin, options);
    }
    std::ifstream file(options.operand);
    // On some systems a directory opens as a stream and fails just when read. Without the second
    // test it would pass for an empty script and report success.
    if (!file || std::filesystem::is_directory(options.operand)) {
        throw StartupError("cannot read " + options.operand);
    }
    return runScript(file, options);
}

} // namespace
} // namespace lumora::drive

int main(int argumentCount, const char* const* arguments) {
    using namespace lumora;
    try {
        const ProgramInfo program{"lumora-drive", "Plays the whole game by a script, on a virtual clock.",
                                  "SCRIPT"};
        return drive::drive(parseCommandLine({arguments, static_cast<std::size_t>(argumentCount)}, program))
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
