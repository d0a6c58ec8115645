/*
 * Makes the folder for saved progress and holds a lock on a file in it until the object is
 * destroyed. The lock belongs to the open descriptor, so the file may stay behind afterwards
 * without blocking the next start.
 */
#include "platform/data_folder.hpp"

#include "platform/files.hpp"
#include "platform/startup_error.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lumora {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    makePrivateFolders(path_, error);
    if (error) {
        throw StartupError(
            fmt::format("cannot make the data folder {}: {}", path_.string(), error.message()));
    }

    // O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold
    // the lock after the game has ended.
    lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) {
        throw StartupError(
            fmt::format("cannot write to the data folder {}: {}", path_.string(), std::strerror(errno)));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(lock_);
        throw StartupError(fmt::format("the game is already running on the data folder {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

fs::path DataFolder::defaultPath() {
    // Only an absolute path counts; an empty or relative one falls through to HOME. "/d" gives
    // "/d/lumora".
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return fs::path(dataHome) / "lumora";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return fs::path(home) / ".local/share/lumora";
    }
    throw StartupError("HOME is not set: name a folder for saved progress with --data-dir");
}

} // namespace lumora
