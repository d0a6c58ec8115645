#include "core/config/config_store.hpp"

#include "core/config/config_codec.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"

namespace lumora {

ConfigStore::ConfigStore(Storage& storage, const CorePorts& ports, const Settings& settings, Log& log)
    : store_(storage, ports, SHARED_CONFIGDATA_VERSION, "configFlush"), settings_(settings) {
    const auto json = store_.read();
    if (!json) {
        return;
    }
    try {
        document_ = parseConfig(decodeConfigXml(*json));
        applyDocument();
    } catch (const std::runtime_error& error) {
        log.warning("WARNING! SaveManager ignores the stored configuration: {}", error.what());
    }
}

void ConfigStore::setConfigData(ConfigDocument document) {
    if (!document_ || document_->values.awardBonusLevels != document.values.awardBonusLevels) {
        needUpdateBonusPrizes_ = true;
    }
    document_ = std::move(document);
    applyDocument();
    configFlush();
    changed.emit();
}

void ConfigStore::setConfigProducts(std::vector<Product> products) {
    values_.products = std::move(products);
    configFlush();
}

void ConfigStore::applyDocument() {
    values_ = document_->values;
    // Service ids are settings, unless the server's document names its own. They stay out of the store.
    const auto fillFromSetting = [this](std::string& value, std::string_view key) {
        if (value.empty()) {
            value = settings_.text(key);
        }
    };
    fillFromSetting(values_.batchId, "push.api_key");
    fillFromSetting(values_.socialAppId, "social.app_id");
    fillFromSetting(values_.inviteData.fbAppLink, "social.invite_link");
    fillFromSetting(values_.inviteData.image, "social.invite_image");
}

void ConfigStore::configFlush() {
    if (document_) {
        store_.write(encodeConfigData(*document_, values_.products));
    }
}

} // namespace lumora
