#pragma once

#include "mobile/state/kv_save_data.hpp"
#include "mobile/state/remote_config.hpp"

#include <string_view>

namespace lumora {

/// Nothing for a text that is no JSON object, or that has a member of the wrong type or out of range
/// anywhere: quoted digits, null, a fraction where a whole number belongs, a negative count. Such settings
/// are taken as none at all. A missing member is no fault. A sale's discount alone is read leniently, as the
/// sale dialog reads it.
[[nodiscard]] std::optional<RemoteConfig> parseRemoteConfig(std::string_view text);

/// What the text lacks stays as it is in `defaults`. A stored sale or strategy that cannot be read, as the
/// operators' settings are read, is set aside; the rest is kept.
[[nodiscard]] std::optional<KVSaveData> parseSaveData(std::string_view text, KVSaveData defaults);
[[nodiscard]] std::string saveDataText(const KVSaveData& data);

} // namespace lumora
