#include "display/atlas.hpp"

#include "platform/text/numbers.hpp"

#include <pugixml.hpp>

namespace lumora {

std::optional<std::vector<AtlasRegion>> parseAtlas(std::string_view description) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size()) || !document.child("atlas")) {
        return std::nullopt;
    }
    std::vector<AtlasRegion> regions;
    for (const pugi::xml_node region : document.child("atlas").children("region")) {
        const auto number = [region](const char* name) {
            return parseNumber(region.attribute(name).value()).value_or(-1);
        };
        const Rect pixels{number("x"), number("y"), number("width"), number("height")};
        if (pixels.x < 0 || pixels.y < 0 || pixels.empty()) {
            return std::nullopt;
        }
        regions.push_back({region.attribute("name").value(), pixels});
    }
    return regions;
}

} // namespace lumora
