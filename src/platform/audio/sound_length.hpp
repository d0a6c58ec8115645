#pragma once

#include <optional>
#include <string_view>

namespace lumora {

/// How long a WAV file, or an MP3 file as the content pipeline writes it, plays, from its headers alone.
/// Nothing for other bytes.
[[nodiscard]] std::optional<double> soundLengthMs(std::string_view bytes);

} // namespace lumora
