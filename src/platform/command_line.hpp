#pragma once

#include "platform/pixel_size.hpp"
#include "platform/settings.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

/// What a program that runs the game says of itself in its help.
struct ProgramInfo {
    std::string_view name;
    std::string_view summary;
    /// The name of its one required argument, such as "SCRIPT"; empty if it takes none.
    std::string_view operand;
    /// Whether it opens a window, which may start in full screen.
    bool windowed = false;
};

/// The options that every program that runs the game shares.
struct CommandLine {
    /// Empty unless given: see `DataFolder::defaultPath`.
    std::filesystem::path dataDir;
    Settings settings;
    std::optional<PixelSize> size;
    bool fullscreen = false;
    std::string operand;
    /// Set by `--help` and `--version`: the program prints it and exits.
    std::optional<std::string> answer;

    /// The folder to use: `dataDir`, or else the default.
    [[nodiscard]] std::filesystem::path dataFolder() const;
};

/// Takes main()'s arguments, the program's name first. Throws `StartupError`.
[[nodiscard]] CommandLine parseCommandLine(std::span<const char* const> arguments,
                                           const ProgramInfo& program);

/// Such as "1.4.0".
[[nodiscard]] std::string_view gameVersion();

} // namespace lumora
