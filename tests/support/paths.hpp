#pragma once

#include <filesystem>

namespace lumora::test {

/// The root of the checkout, which holds `data/`.
[[nodiscard]] std::filesystem::path sourceDir();
/// The build folder, which holds `bin/` and the built content.
[[nodiscard]] std::filesystem::path buildDir();

/// A fresh folder that is deleted, with all it holds, at the end of its scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace lumora::test
