#include "platform/window/failure_box.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace lumora {
namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

/// SDL shows the box from a process of its own, which would stay on the screen if only ours ended.
void endTheGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

void showBox(std::string_view reason) {
    // SDL's handlers would turn an ending into an event that no one reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

/// In a group of its own, which ends as a whole on a signal, or when the game ends.
[[noreturn]] void showAsChild(std::string_view reason, pid_t game) {
    if (setpgid(0, 0) != 0 || prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != game) {
        _exit(EXIT_FAILURE);
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, endTheGroup);
    }
    showBox(reason);
    _exit(EXIT_SUCCESS);
}

} // namespace

void showFailureBox(std::string_view reason) {
    if (!hasDisplay()) {
        return;
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) {
        showAsChild(reason, game);
    }
    int status = 0;
    while (box > 0 && waitpid(box, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace lumora
