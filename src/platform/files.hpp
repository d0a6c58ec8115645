#pragma once

#include "platform/clock.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// All the bytes of a file; nothing if it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that no reader sees half of it. Makes its folder if need be.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Nothing if the file is missing, or its file system does not keep that time.
[[nodiscard]] std::optional<Instant> creationTime(const std::filesystem::path& file);
[[nodiscard]] std::optional<Instant> modificationTime(const std::filesystem::path& file);
void setModificationTime(const std::filesystem::path& file, Instant time);

} // namespace lumora
