/*
 * Looks through the headers in order, so that of several with the same name the first one wins.
 */
#include "platform/http/http_client.hpp"

#include "platform/text/utf8.hpp"

namespace lumora {

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
    const auto wanted = utf8::toLower(name);
    for (const auto& header : headers) {
        if (utf8::toLower(header.name) == wanted) {
            return header.value;
        }
    }
    return std::nullopt;
}

} // namespace lumora
