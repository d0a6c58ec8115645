#include "core/entry/server_time.hpp"

#include "platform/log.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace lumora {
namespace {

/// Reads "Mon, 01 Jun 2026 12:00:00 GMT"; 0 for anything else.
Instant parseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm date{};
    stream >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S");
    return stream ? timegm(&date) * MS_PER_SECOND : 0;
}

} // namespace

void ServerTime::update(std::function<void()> callback) {
    if (url_.empty()) {
        return;
    }
    request_.renew();
    HttpRequest request{
        .url = url_, .headers = {{"Cache-Control", "no-cache"}}, .idleTimeout = MS_PER_MINUTE};
    http_.send(request_, std::move(request),
               [this, callback = std::move(callback)](const HttpResponse& response) {
                   const Instant date = parseHttpDate(findHeader(response.headers, "date").value_or(""));
                   if (date <= 0) {
                       log_.info("ServerTime got no date. {}", response.error);
                       return;
                   }
                   time_ = date;
                   if (callback) {
                       callback();
                   }
               });
}

} // namespace lumora
