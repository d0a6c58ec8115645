#include "standins/backend/rest_api.hpp"

#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "standins/backend/rest_error.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lumora::backend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view CLASSES_PATH = "/1/classes/";
constexpr int DEFAULT_LIMIT = 100;

RestError noRoute(std::string_view method, std::string_view path) {
    return {RestError::InvalidJson, fmt::format("cannot route {} {}", method, path)};
}

bool isAmong(const Json& value, const Json& list) {
    return std::ranges::find(list, value) != list.end();
}

bool passes(const Json& value, const std::string& test, const Json& operand) {
    if (test == "$in") {
        return isAmong(value, operand);
    }
    if (test == "$nin") {
        return !isAmong(value, operand);
    }
    if (test == "$exists") {
        return !value.is_null() == operand.get<bool>();
    }
    throw RestError(RestError::InvalidQuery, "bad constraint: " + test);
}

bool meets(const Json& value, const Json& constraint) {
    if (!constraint.is_object() || constraint.contains("__type")) {
        return value == constraint;
    }
    for (const auto& [test, operand] : constraint.items()) {
        if (!passes(value, test, operand)) {
            return false;
        }
    }
    return true;
}

bool matches(const Json& row, const Json& condition) {
    for (const auto& [column, constraint] : condition.items()) {
        if (!meets(row.value(column, Json()), constraint)) {
            return false;
        }
    }
    return true;
}

} // namespace

Json RestApi::handle(std::string_view method, std::string_view path, const FormFields& query,
                     const Json& body) {
    if (path == "/1/config" && method == "GET") {
        return {{"params", store_.configParams()}};
    }
    if (path == "/1/config" && method == "PUT") {
        store_.updateConfigParams(body.at("params"));
        return {{"result", true}};
    }
    if (path == "/1/batch" && method == "POST") {
        return batch(body.at("requests"));
    }
    return handleRows(method, path, query, body);
}

Json RestApi::handleRows(std::string_view method, std::string_view path, const FormFields& query,
                         const Json& body) {
    const auto names = split(path.starts_with(CLASSES_PATH) ? path.substr(CLASSES_PATH.size()) : "", '/');
    if (names.size() > 2 || !std::ranges::all_of(names, isPlainName)) {
        throw noRoute(method, path);
    }
    const std::string_view className = names.front();
    const bool oneRow = names.size() == 2;

    if (method == "GET") {
        return oneRow ? store_.fetch(className, names.back()) : find(className, query);
    }
    if (method == "POST" && !oneRow) {
        return store_.create(className, body);
    }
    if (method == "PUT" && oneRow) {
        return store_.update(className, names.back(), body);
    }
    if (method == "DELETE" && oneRow) {
        store_.remove(className, names.back());
        return Json::object();
    }
    throw noRoute(method, path);
}

Json RestApi::batch(const Json& operations) {
    Json entries = Json::array();
    for (const Json& operation : operations) {
        try {
            entries.push_back(
                {{"success", handleRows(operation.value("method", ""), operation.value("path", ""), {},
                                        operation.value("body", Json()))}});
        } catch (const RestError& error) {
            entries.push_back({{"error", {{"code", error.code()}, {"error", error.what()}}}});
        }
    }
    return entries;
}

Json RestApi::find(std::string_view className, const FormFields& query) const {
    std::vector<Json> rows = store_.rows(className);
    std::size_t limit = DEFAULT_LIMIT;
    for (const auto& [name, value] : query) {
        if (name == "where") {
            std::erase_if(
                rows, [condition = Json::parse(value)](const Json& row) { return !matches(row, condition); });
        } else if (name == "order" && value == "-updatedAt") {
            std::ranges::reverse(rows);
        } else if (name == "limit") {
            limit = std::max(parseInt(value).value_or(DEFAULT_LIMIT), 0);
        } else if (!name.empty()) {
            throw RestError(RestError::InvalidQuery, "Invalid parameter for query: " + name);
        }
    }
    rows.resize(std::min(rows.size(), limit));
    return {{"results", rows}};
}

} // namespace lumora::backend
