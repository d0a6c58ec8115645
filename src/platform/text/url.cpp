/*
 * Encodes and decodes percent escapes and form fields, and takes web addresses apart. Decoding is
 * lenient and leaves a malformed escape as it stands, while `parseWebUrl` gives nothing for a text
 * that does not fit.
 */
#include "platform/text/url.hpp"

#include "platform/text/strings.hpp"
#include "platform/text/utf8.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace lumora {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Taken as unsigned, so that the bytes of non-ASCII letters do not count as negative, and thus as
// controls.
bool isSpaceOrControl(unsigned char c) {
    return c <= ' ' || c == 0x7F;
}

/// The byte that a "%XX" at the start of the text stands for.
std::optional<char> leadingEscape(std::string_view text) {
    unsigned char byte = 0;
    // Both digits must be consumed: "%4G" stops after the 4 and is no escape.
    if (text.size() < 3 || text[0] != '%' ||
        std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

/// The parts before and after the first separator; the second is empty if there is none.
std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    // A missing separator gives `npos`, which is cut down to the size; the second `min` keeps
    // `substr` from starting past the end and throwing.
    const auto at = std::min(text.find(separator), text.size());
    return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isNameCharacter(c) || c == '.' || c == '~') {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" in
            // UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escape = leadingEscape(text);
        decoded += escape.value_or(text.front());
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    }
    return form;
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    // Plus signs go before the escapes are decoded, so "a+b%2Bc" becomes "a b+c". Splitting first
    // likewise keeps an escaped "&" inside its value.
    const std::string spaced = replaceAll(text, "+", " ");
    for (const auto field : split(spaced, '&')) {
        if (!field.empty()) {
            // Only the first "=" parts them: "a=b=c" is "a" with "b=c", and "a" alone has an empty
            // value.
            const auto [name, value] = cutAt(field, '=');
            fields.emplace_back(percentDecode(name), percentDecode(value));
        }
    }
    return fields;
}

std::optional<WebUrl> parseWebUrl(std::string_view url) {
    constexpr std::string_view AFTER_SCHEME = "://";
    const auto schemeEnd = url.find(AFTER_SCHEME);
    if (schemeEnd == std::string_view::npos || std::ranges::any_of(url, isSpaceOrControl)) {
        return std::nullopt;
    }
    const auto scheme = utf8::toLower(url.substr(0, schemeEnd));
    // The fragment is cut first, since a "?" after "#" belongs to it. From "host:80/a?q=1#x" come
    // "host:80", "/a" and "q=1"; without a slash the path is "/".
    const auto [place, query] = cutAt(cutAt(url.substr(schemeEnd + AFTER_SCHEME.size()), '#').first, '?');
    const auto [host, path] = cutAt(place, '/');
    if ((scheme != "http" && scheme != "https") || host.empty() || host.starts_with(':')) {
        return std::nullopt;
    }
    return WebUrl{fmt::format("{}://{}", scheme, host), fmt::format("/{}", path), std::string(query)};
}

bool isWebUrl(std::string_view url) {
    return parseWebUrl(url).has_value();
}

bool isPlainName(std::string_view name) {
    // `all_of` holds for an empty text, hence the separate test. Dots are refused too, so ".." is
    // no plain name.
    return !name.empty() && std::ranges::all_of(name, isNameCharacter);
}

} // namespace lumora
