/*
 * Hashes the bytes in one OpenSSL call, then writes the 16 bytes of the digest as text.
 */
#include "platform/text/md5.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace lumora {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    std::string hex;
    for (const unsigned char byte : digest) {
        // Padding to two digits keeps the length fixed at 32: the byte 10 gives "0a", not "a".
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

} // namespace lumora
