#pragma once

#include "platform/bitmap.hpp"

#include <functional>
#include <string>

namespace lumora {

/// Where the built-in pictures come from, by name: "avatar_placeholder", "avatar_frame", "avatar_0" and so
/// on. Each is square, of any size; one that is missing is an empty bitmap.
using AvatarPictures = std::function<Bitmap(const std::string& name)>;

} // namespace lumora
