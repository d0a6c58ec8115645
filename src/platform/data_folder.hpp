#pragma once

#include <filesystem>

namespace lumora {

/// The folder that holds all that the game saves. It is made private to the player, and locked for as long
/// as this object lives, since two copies of the game would overwrite each other's progress.
class DataFolder {
public:
    /// Throws `StartupError` if it cannot be made, or is in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "lumora" in the XDG data folder.
    [[nodiscard]] static std::filesystem::path defaultPath();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

} // namespace lumora
