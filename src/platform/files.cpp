#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

namespace lumora {
namespace {

constexpr std::int64_t NS_PER_MS = 1'000'000;

std::optional<Instant> timeOf(const std::filesystem::path& file, unsigned kind,
                              statx_timestamp statx::*field) {
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, kind, &facts) != 0 || (facts.stx_mask & kind) == 0 ||
        (facts.*field).tv_sec == 0) {
        return std::nullopt;
    }
    return (facts.*field).tv_sec * MS_PER_SECOND + (facts.*field).tv_nsec / NS_PER_MS;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    constexpr std::size_t BLOCK_SIZE = 1 << 16;
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::array<char, BLOCK_SIZE> block;
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (!stream.eof()) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    auto draft = file;
    draft += ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
    }
    if (!stream || error) {
        std::filesystem::remove(draft, error);
        return false;
    }
    return true;
}

std::optional<Instant> creationTime(const std::filesystem::path& file) {
    return timeOf(file, STATX_BTIME, &statx::stx_btime);
}

std::optional<Instant> modificationTime(const std::filesystem::path& file) {
    return timeOf(file, STATX_MTIME, &statx::stx_mtime);
}

void setModificationTime(const std::filesystem::path& file, Instant time) {
    const timespec stamp{.tv_sec = time / MS_PER_SECOND, .tv_nsec = time % MS_PER_SECOND * NS_PER_MS};
    const std::array accessedAndModified{stamp, stamp};
    utimensat(AT_FDCWD, file.c_str(), accessedAndModified.data(), 0);
}

} // namespace lumora
