/*
 * Reads, replaces and dates files, and makes files and folders that are closed to others from the
 * moment they exist. A write first makes the missing folders, then fills a draft beside the target
 * and renames it over the target. Failures come back as false, as an empty optional or in an error
 * code, except where the caller finds out on opening the file.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>

namespace lumora {
namespace {

constexpr std::int64_t NS_PER_MS = 1'000'000;
constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

/// Closes the descriptor at the end of its scope.
struct OpenFile {
    // The mode counts only when the open creates the file. A symbolic link as the last part of the
    // path is refused, not followed.
    explicit OpenFile(const std::filesystem::path& file, int flags)
        : descriptor(open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, PRIVATE_FILE)) {}
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor;
};

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part of the bytes, so the rest goes round again. An interrupted
        // one gives -1, which counts here as 0 bytes and is tried once more.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

// The call can succeed without the time that was asked for, so the mask it returns is checked too.
// A time within the first second of 1970 counts as not kept.
std::optional<Instant> timeOf(const std::filesystem::path& file, unsigned kind,
                              statx_timestamp statx::*field) {
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, kind, &facts) != 0 || (facts.stx_mask & kind) == 0 ||
        (facts.*field).tv_sec == 0) {
        return std::nullopt;
    }
    // 5 s and 250,000,000 ns become 5250 ms.
    return (facts.*field).tv_sec * MS_PER_SECOND + (facts.*field).tv_nsec / NS_PER_MS;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    constexpr std::size_t BLOCK_SIZE = 1 << 16;
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::array<char, BLOCK_SIZE> block;
    // The last block is usually short, which fails the read although bytes arrived; the count
    // keeps them. 70,000 bytes come as 65,536 and then 4,464.
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(stream.gcount()));
    }
    // An empty file reaches its end and gives an empty string. A file that did not open, or a read
    // that broke off, never gets there.
    if (!stream.eof()) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    makePrivateFolders(file.parent_path(), error);

    // In the same folder as the target, so that the rename stays within one file system and can
    // replace the target in one step.
    auto draft = file;
    draft += ".part";
    bool written = false;
    {
        // A draft that an older version left behind may be open to others, and would pass that on.
        unlink(draft.c_str());
        // Exclusive, so that the file is new and gets the private mode. The scope closes it before
        // the rename.
        const OpenFile stream(draft, O_WRONLY | O_CREAT | O_EXCL);
        written = stream.descriptor >= 0 && writeAll(stream.descriptor, bytes);
    }
    if (written) {
        std::filesystem::rename(draft, file, error);
    }
    if (!written || error) {
        std::filesystem::remove(draft, error);
        return false;
    }
    return true;
}

// If the file exists, the exclusive open fails and leaves its contents alone; only its rights then
// change.
void makePrivateFile(const std::filesystem::path& file) {
    { const OpenFile created(file, O_WRONLY | O_CREAT | O_EXCL); }
    closeToOthers(file);
}

void closeToOthers(const std::filesystem::path& file) {
    using enum std::filesystem::perms;
    std::error_code absent;
    std::filesystem::permissions(file, group_all | others_all, std::filesystem::perm_options::remove, absent);
}

bool makePrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return false;
    }
    // Works upwards until a folder exists. The root is its own parent, which would otherwise
    // recurse for ever.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        makePrivateFolders(folder.parent_path(), error);
    }
    // Private from the start: made by the umask and closed after, it would be open for a moment.
    if (::mkdir(folder.c_str(), S_IRWXU) == 0) {
        return true;
    }
    // Kept at once, because the check below may change errno.
    const int cause = errno;
    // Someone else may have made the folder since the first check: that is no error, but the
    // answer is still false. A plain file of that name is an error.
    if (cause != EEXIST || !std::filesystem::is_directory(folder, error)) {
        error = std::error_code(cause, std::generic_category());
    }
    return false;
}

std::optional<Instant> creationTime(const std::filesystem::path& file) {
    return timeOf(file, STATX_BTIME, &statx::stx_btime);
}

std::optional<Instant> modificationTime(const std::filesystem::path& file) {
    return timeOf(file, STATX_MTIME, &statx::stx_mtime);
}

void setModificationTime(const std::filesystem::path& file, Instant time) {
    const timespec stamp{.tv_sec = time / MS_PER_SECOND, .tv_nsec = time % MS_PER_SECOND * NS_PER_MS};
    // The time of last access is overwritten with the same stamp.
    const std::array accessedAndModified{stamp, stamp};
    utimensat(AT_FDCWD, file.c_str(), accessedAndModified.data(), 0);
}

} // namespace lumora
