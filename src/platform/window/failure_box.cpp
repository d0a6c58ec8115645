#include "platform/window/failure_box.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <string>

namespace lumora {

void showFailureBox(std::string_view reason) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // The drivers that show nothing have no box to show either.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") {
        const std::string text = fmt::format("The game cannot start: {}.", reason);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lumora", text.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace lumora
