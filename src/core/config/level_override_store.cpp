#include "core/config/level_override_store.hpp"

#include "core/storage/json_codec.hpp"
#include "core/text/parsing.hpp"

#include <pugixml.hpp>

namespace lumora {
namespace {

constexpr std::string_view EMPTY_DOCUMENT = R"(<?xml version="1.0" encoding="utf-8"?><data version="0"/>)";
constexpr std::string_view LEVELSTYPE_BONUS = "bonus";

std::optional<Json> parseNumbersAndArrays(std::string_view text) {
    Json value = parseJson(text);
    return value.is_number() || value.is_array() ? std::make_optional<Json>(std::move(value)) : std::nullopt;
}

std::string fieldsOf(pugi::xml_node level) {
    Json fields = Json::object();
    for (const pugi::xml_attribute attribute : level.attributes()) {
        if (auto value = parseNumbersAndArrays(attribute.value())) {
            fields[attribute.name()] = std::move(*value);
        }
    }
    return jsonText(fields);
}

LevelOverrides parseOverrides(pugi::xml_node root) {
    LevelOverrides overrides;
    for (const pugi::xml_node group : root.children("levels")) {
        const bool bonus = group.attribute("type").value() == LEVELSTYPE_BONUS;
        for (const pugi::xml_node level : group.children("level")) {
            if (const int number = leadingInt(level.attribute("id").value()); number > 0) {
                overrides[LevelId{bonus ? -number : number}] = fieldsOf(level);
            }
        }
    }
    return overrides;
}

} // namespace

LevelOverrideStore::LevelOverrideStore(Storage& storage, const CorePorts& ports)
    : store_(storage, ports, SHARED_LEVELSDATA_VERSION, "levelsFlush"),
      ports_(ports),
      dataXml_(EMPTY_DOCUMENT) {
    Json json = Json::parse(store_.read().value_or("{}"));
    std::string xml;
    pugi::xml_document document;
    // The version and the overrides are read from the document again, so they cannot disagree with it.
    if (codec::read(json["dataXml"], xml) && document.load_buffer(xml.data(), xml.size())) {
        version_ = leadingInt(document.document_element().attribute("version").value());
        levels_ = parseOverrides(document.document_element());
        dataXml_ = std::move(xml);
        stored_ = true;
    }
}

void LevelOverrideStore::initLevels() {
    if (!stored_) {
        levelsFlush();
    }
}

bool LevelOverrideStore::setLevelsData(std::string xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        return false;
    }
    const int version = leadingInt(document.document_element().attribute("version").value());
    if (version > version_) {
        version_ = version;
        levels_ = parseOverrides(document.document_element());
        dataXml_ = std::move(xml);
        levelsFlush();
    }
    levelsUpdated.emit();
    return true;
}

std::uint32_t LevelOverrideStore::getLevelsDataVersion(bool isMainLevels) const {
    return std::max(ports_.levels->getLevelsVersion(isMainLevels),
                    static_cast<std::uint32_t>(std::max(version_, 0)));
}

void LevelOverrideStore::levelsFlush() {
    Json json{{"dataXml", dataXml_}, {"version", version_}, {"levels", Json::object()}};
    for (const auto& [level, fields] : levels_) {
        json["levels"][std::to_string(level.value())] = Json::parse(fields);
    }
    stored_ = store_.write(jsonText(json));
}

} // namespace lumora
