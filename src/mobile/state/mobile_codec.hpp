#pragma once

#include "mobile/state/kv_save_data.hpp"
#include "mobile/state/remote_config.hpp"

#include <string_view>

namespace lumora {

// The readers give nothing for a text that is no JSON object, and take a member of the wrong type for absent.

[[nodiscard]] std::optional<RemoteConfig> parseRemoteConfig(std::string_view text);

/// What the text lacks stays as it is in `defaults`.
[[nodiscard]] std::optional<KVSaveData> parseSaveData(std::string_view text, KVSaveData defaults);
[[nodiscard]] std::string saveDataText(const KVSaveData& data);

} // namespace lumora
