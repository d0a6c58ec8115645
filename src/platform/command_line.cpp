/*
 * Turns main()'s arguments into a CommandLine, or into the text that --help and --version print.
 * The parser only fills plain variables; the settings file, the single settings and the window
 * size are dealt with after it has succeeded, so an unreadable file cannot get in the way of
 * --help. Arguments that the parser refuses, a bad size and a file that cannot be read all end in
 * a StartupError.
 */
#include "platform/command_line.hpp"

#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/startup_error.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace lumora {
namespace {

constexpr int MIN_SIDE = 120;
constexpr int MAX_SIDE = 8192;

PixelSize parseSize(std::string_view text) {
    const auto sides = split(text, 'x');
    // A side that is not a number counts as 0, which lies below MIN_SIDE and so ends in the same
    // error as a side that is too small.
    const int width = parseInt(sides.front()).value_or(0);
    const int height = parseInt(sides.back()).value_or(0);
    // The count of parts matters: "768" alone is both front and back, and would otherwise pass as
    // 768 by 768. Of two parts, "100x900" fails on its smaller side and "200x9000" on its larger.
    if (sides.size() != 2 || std::min(width, height) < MIN_SIDE || std::max(width, height) > MAX_SIDE) {
        throw StartupError(
            fmt::format("--size takes WxH, such as 768x1024, with sides from {} to {}", MIN_SIDE, MAX_SIDE));
    }
    return {width, height};
}

void loadSettingsFile(Settings& settings, const std::string& file) {
    const auto lines = readFile(file);
    if (!lines) {
        throw StartupError(fmt::format("cannot read the settings file {}", file));
    }
    settings.assignLines(*lines, file);
}

std::string settingsHelp() {
    std::string help = "Settings:\n";
    for (const auto& setting : knownSettings()) {
        const auto fallback = setting.fallback.empty() ? "" : fmt::format(" [{}]", setting.fallback);
        help += fmt::format("  {:<27} {}{}\n", setting.key, setting.help, fallback);
    }
    return help;
}

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments, const ProgramInfo& program) {
    CommandLine result;
    std::string dataDir;
    std::optional<std::string> settingsFile;
    std::vector<std::string> assignments;
    std::optional<std::string> size;

    CLI::App parser{std::string(program.summary), std::string(program.name)};
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, gameVersion()));
    parser.add_option("--data-dir", dataDir, "Where progress is saved")->type_name("DIR");
    parser.add_option("--settings", settingsFile, "A file of KEY = VALUE lines")->type_name("FILE");
    // Each --set takes a single value. Without that limit the list would go on to take the words
    // after it, the program's operand among them.
    parser.add_option("--set", assignments, "One setting; wins over the file")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    parser.add_option("--size", size, "The size of the window, in pixels")->type_name("WxH");
    if (program.windowed) {
        parser.add_flag("--fullscreen", result.fullscreen,
                        "Starts in full screen; F11 or Alt+Enter leaves it");
    }
    if (!program.operand.empty()) {
        parser.add_option(std::string(program.operand), result.operand)->required();
    }

    // Help and version arrive as exceptions that share ParseError as a base, so their handlers
    // have to stand before its own.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return {.answer = parser.help() + settingsHelp()};
    } catch (const CLI::CallForVersion& version) {
        return {.answer = fmt::format("{}\n", version.what())};
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (see --help)", error.what()));
    }

    result.dataDir = dataDir;
    if (settingsFile) {
        loadSettingsFile(result.settings, *settingsFile);
    }
    // Has to follow the file, since a setting given here wins over the same one there.
    for (const auto& assignment : assignments) {
        result.settings.assign(assignment);
    }
    if (size) {
        result.size = parseSize(*size);
    }
    return result;
}

std::filesystem::path CommandLine::dataFolder() const {
    // The default is worked out only when no folder was given, so --data-dir works even where
    // defaultPath() would throw.
    return dataDir.empty() ? DataFolder::defaultPath() : dataDir;
}

std::string_view gameVersion() {
    return LUMORA_VERSION;
}

} // namespace lumora
