/*
 * Resolves the folders fixed at build time, and makes and removes temporary ones.
 */
#include "support/paths.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace lumora::test {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path buildDir() {
    return BUILD_DIR;
}

TempDir::TempDir() {
    // mkdtemp overwrites the X's in place, so pattern then holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "lumora-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace lumora::test
