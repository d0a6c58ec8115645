#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

/// The names and values of a query or a form, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
[[nodiscard]] std::string percentEncode(std::string_view text);
/// Leaves a malformed escape as it stands.
[[nodiscard]] std::string percentDecode(std::string_view text);

/// "a=1&b=2", for a query or the body of a form.
[[nodiscard]] std::string encodeForm(const FormFields& fields);
/// Reads "+" as a space.
[[nodiscard]] FormFields decodeForm(std::string_view text);

struct WebUrl {
    /// Scheme, host and port: "https://example.org:8080".
    std::string origin;
    /// Still encoded; "/" at least.
    std::string path;
    /// Still encoded, without its "?".
    std::string query;
};

/// Nothing unless it is an http or https address with a host, and without spaces or control characters.
[[nodiscard]] std::optional<WebUrl> parseWebUrl(std::string_view url);
[[nodiscard]] bool isWebUrl(std::string_view url);

/// Whether it is one or more letters, digits, "_" and "-", and so can be part of a path or an address.
[[nodiscard]] bool isPlainName(std::string_view name);

} // namespace lumora
