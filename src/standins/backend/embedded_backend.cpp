/*
 * Answers requests to the embedded origin from the object store and passes the others to the
 * network. send() chooses between the two, serve() separates analytics uploads from database calls
 * by path, and exceptions become HTTP error replies there. The work is finished inside send();
 * only the callback is handed to the scheduler.
 */
#include "standins/backend/embedded_backend.hpp"

#include "platform/http/backend_origin.hpp"
#include "standins/backend/rest_api.hpp"
#include "standins/backend/rest_error.hpp"

#include <nlohmann/json.hpp>

#include <map>

namespace lumora {
namespace {

using backend::ObjectStore;
using backend::RestError;
using Json = nlohmann::json;

constexpr int OK = 200;
constexpr int CREATED = 201;
constexpr int INTERNAL_ERROR = 500;

HttpResponse reply(int status, const Json& body) {
    // Invalid UTF-8 is replaced instead of making dump() throw. The error replies are built inside
    // the catch clauses of serve(), where a new exception would escape.
    return {.status = status, .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpResponse refusal(const RestError& error) {
    return reply(error.status(), {{"code", error.code()}, {"error", error.what()}});
}

// Whatever is neither Get nor Post counts as PUT, so a further method would need its own case
// here.
std::string_view methodName(HttpMethod method) {
    return method == HttpMethod::Get ? "GET" : method == HttpMethod::Post ? "POST" : "PUT";
}

/// The signature is not checked: nobody but the game itself can post here.
HttpResponse takeAnalytics(ObjectStore& store, const HttpRequest& request) {
    const FormFields fields = decodeForm(request.body);
    std::map<std::string, std::string> form(fields.begin(), fields.end());
    // A missing field reads as empty text, which does not parse, so an upload without data is
    // refused as invalid JSON.
    const Json data = Json::parse(form["data"]);
    // With saveArray, data of {"array": [a, b]} gives two rows; with another method the whole data
    // object is the single row.
    const Json rows = form["method"] == "saveArray" ? data.at("array") : Json::array({data});
    for (const Json& row : rows) {
        // The row is nested in one column, so its own keys escape the store's checks on names and
        // types. Each create() commits by itself: a failure part-way keeps the rows before it.
        store.create(EmbeddedBackend::ANALYTICS_CLASS, {{"table", form["table"]}, {"row", row}});
    }
    return reply(OK, {{"saved", rows.size()}});
}

HttpResponse serveDatabase(ObjectStore& store, const HttpRequest& request, const WebUrl& url) {
    // An empty text would not parse, so a request without a body gets an empty object.
    const Json body = request.body.empty() ? Json::object() : Json::parse(request.body);
    const Json answer =
        backend::RestApi(store).handle(methodName(request.method), url.path, decodeForm(url.query), body);
    // Only a POST that answers with an object counts as having created something; one that answers
    // with an array gets 200.
    return reply(request.method == HttpMethod::Post && answer.is_object() ? CREATED : OK, answer);
}

HttpResponse serve(ObjectStore& store, const HttpRequest& request, const WebUrl& url) {
    try {
        return url.path == "/analytic/" ? takeAnalytics(store, request) : serveDatabase(store, request, url);
    } catch (const RestError& error) {
        // The handlers cover the whole request: a missing JSON field deep in a handler ends as a
        // refusal just like an unparsable body.
        return refusal(error);
    } catch (const Json::exception& error) {
        return refusal({RestError::InvalidJson, error.what()});
    } catch (const sqlite::Error& error) {
        return reply(INTERNAL_ERROR, {{"code", 1}, {"message", error.what()}});
    }
}

} // namespace

EmbeddedBackend::EmbeddedBackend(Surroundings surroundings, const std::filesystem::path& file, Log& log)
    : surroundings_(surroundings),
      store_(std::make_unique<ObjectStore>(sqlite::Connection::open(file, ObjectStore::SCHEMA, log),
                                           surroundings.clock)) {}

EmbeddedBackend::EmbeddedBackend(Surroundings surroundings)
    : surroundings_(surroundings),
      store_(std::make_unique<ObjectStore>(sqlite::Connection::inMemory(ObjectStore::SCHEMA),
                                           surroundings.clock)) {}

// Defined here because the header only declares ObjectStore, and the unique_ptr needs the complete
// type to delete it.
EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::send(const Lifetime& owner, HttpRequest request, Callback callback) {
    const auto url = parseWebUrl(request.url);
    // A URL that cannot be parsed goes to the network too, which then reports on it in its own
    // way.
    if (!url || url->origin != EMBEDDED_ORIGIN) {
        return surroundings_.network.send(owner, std::move(request), std::move(callback));
    }
    // The request is served before send() returns, so its writes stand even if the owner ends
    // before the callback runs. Offline, the store is not touched.
    HttpResponse response =
        surroundings_.reachability.online()
            ? serve(*store_, request, *url)
            : HttpResponse{.failure = HttpFailure::Network, .error = "the device is offline"};
    // Posted instead of called directly, so the caller has left send() before its callback runs,
    // as with a real network.
    surroundings_.scheduler.post(
        owner, [callback = std::move(callback), response = std::move(response)] { callback(response); });
}

} // namespace lumora
