#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

// Numbers of up to eight bytes in a file's header. Bytes beyond its end read as 0.

[[nodiscard]] inline std::uint64_t byteAt(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

[[nodiscard]] inline std::uint64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = value << 8 | byteAt(bytes, offset + i);
    }
    return value;
}

[[nodiscard]] inline std::uint64_t littleEndian(std::string_view bytes, std::size_t offset,
                                                std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= byteAt(bytes, offset + i) << (8 * i);
    }
    return value;
}

} // namespace lumora
