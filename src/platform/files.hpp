#pragma once

#include "platform/clock.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// All the bytes of a file; nothing if it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file);

// The game's files are the player's alone (mode 0600), and so are the folders that it makes (0700),
// whatever the umask; a folder that was there already may be shared on purpose, and is left as it is.

/// Replaces the file in one step, so that no reader sees half of it. Makes its folder if need be.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);
/// Creates the file, empty, if it is missing, or else closes it to others. Whether that worked shows when
/// the file is opened.
void makePrivateFile(const std::filesystem::path& file);
/// Takes away the rights of the group and of others; a missing file stays missing.
void closeToOthers(const std::filesystem::path& file);
/// Makes the folder and any missing above it. True if it made the folder itself.
bool makePrivateFolders(const std::filesystem::path& folder, std::error_code& error);

/// Nothing if the file is missing, or its file system does not keep that time.
[[nodiscard]] std::optional<Instant> creationTime(const std::filesystem::path& file);
[[nodiscard]] std::optional<Instant> modificationTime(const std::filesystem::path& file);
void setModificationTime(const std::filesystem::path& file, Instant time);

} // namespace lumora
