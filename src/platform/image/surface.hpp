#pragma once

#include "platform/bitmap.hpp"

#include <SDL_surface.h>

#include <memory>

namespace lumora {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
/// SDL's picture, whose colours are not multiplied by alpha.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Null, or empty, if there is no memory for it.
[[nodiscard]] Surface toSurface(const Bitmap& bitmap);

} // namespace lumora
