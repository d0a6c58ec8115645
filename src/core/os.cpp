/*
 * Converts between systems and their words; parseOS searches for the words that osName returns.
 */
#include "core/os.hpp"

#include "core/text/parsing.hpp"

namespace lumora {

Os parseOS(std::string_view manufacturer) {
    // Those words are lower case, so the text must be too.
    const std::string text = lowerCase(manufacturer);
    // The search order settles texts naming several.
    for (const Os os : {Os::Windows, Os::Android, Os::Ios}) {
        if (text.find(osName(os)) != std::string::npos) {
            return os;
        }
    }
    return Os::Undefined;
}

std::string_view osName(Os os) {
    switch (os) {
    case Os::Ios: return "ios";
    case Os::Android: return "android";
    case Os::Windows: return "windows";
    case Os::Undefined: break;
    }
    return "undefined";
}

} // namespace lumora
