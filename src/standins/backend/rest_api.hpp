#pragma once

#include "platform/text/url.hpp"
#include "standins/backend/object_store.hpp"

#include <string_view>

namespace lumora::backend {

/// The part of the Parse REST API that the game speaks: rows, queries, batches and the configuration.
/// Refusals are thrown as `RestError`.
class RestApi {
public:
    using Json = nlohmann::json;

    explicit RestApi(ObjectStore& store) : store_(store) {}

    Json handle(std::string_view method, std::string_view path, const FormFields& query, const Json& body);

private:
    Json handleRows(std::string_view method, std::string_view path, const FormFields& query,
                    const Json& body);
    Json batch(const Json& operations);
    [[nodiscard]] Json find(std::string_view className, const FormFields& query) const;

    ObjectStore& store_;
};

} // namespace lumora::backend
