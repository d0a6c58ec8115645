#include "platform/files.hpp"

#include <array>
#include <fstream>

namespace lumora {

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

} // namespace lumora
