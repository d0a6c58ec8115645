#pragma once

#include "core/record/shared_user_data.hpp"

namespace lumora {

[[nodiscard]] std::string encodeUserData(const SharedUserData& data);
/// Takes every key that the text holds with the right type, and leaves the rest of `data` as it is.
void decodeUserData(const std::string& json, SharedUserData& data);

} // namespace lumora
