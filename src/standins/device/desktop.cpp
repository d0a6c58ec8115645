#include "standins/device/desktop.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumora {

bool SystemDesktop::openUrl(const std::string& url) {
    return spawn({"xdg-open", url});
}

void SystemDesktop::showNotification(const std::string& title, const std::string& message) {
    spawn({"notify-send", "--app-name=Lumora", "--", title, message});
}

bool SystemDesktop::spawn(std::vector<std::string> arguments) {
    std::erase_if(children_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0) {
        return false;
    }
    children_.push_back(child);
    return true;
}

} // namespace lumora
