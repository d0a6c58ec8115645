#pragma once

#include "core/config/config_parser.hpp"

namespace lumora {

/// The configuration store's text: the document, and every value under a key of its own, with `products` as
/// the catalogue. Only the document is ever read back, so the values cannot disagree with it.
[[nodiscard]] std::string encodeConfigData(const ConfigDocument& document,
                                           const std::vector<Product>& products);
/// Empty when the store holds no document.
[[nodiscard]] std::string decodeConfigXml(const std::string& json);

} // namespace lumora
