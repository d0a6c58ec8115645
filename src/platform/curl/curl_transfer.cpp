/*
 * Carries one HTTP request through a libcurl easy handle that is attached to a shared multi
 * handle. The constructor checks the request, sets the handle up and adds it. From then on libcurl
 * calls back before it sends a request, for header lines and for pieces of the body, and report()
 * brings its verdict to finish(). The time limits are kept here and not by libcurl, so
 * checkTimeouts() has to be called regularly. A failure replaces whatever part of the answer had
 * come in.
 */
#include "platform/curl/curl_transfer.hpp"

#include "platform/text/strings.hpp"
#include "platform/text/url.hpp"
#include "platform/text/utf8.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";
constexpr const char* SECURE_PROTOCOLS = "https";

bool hasLineBreak(const HttpHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

HttpFailure classify(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    // onBody() refuses a body that is too long, and libcurl reports that as a write error.
    case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;
    // Also what a redirect from https to http ends in, since the protocols allowed for redirects
    // rule it out.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Security;
    default: return HttpFailure::Network;
    }
}

/// "scheme://host:port" in lower case, the port written out even where it is the scheme's own; empty without
/// a host.
std::string originOf(const char* url) {
    CURLU* parts = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    std::string found;
    // An https address without a port gets 443 here, so it compares equal to the same address with
    // ":443" written out.
    if (curl_url_set(parts, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && *host != '\0') {
        found = utf8::toLower(std::string(scheme) + "://" + host + ":" + port);
    }
    // libcurl allocated these. Those that were never reached are still null, which curl_free
    // accepts.
    curl_free(port);
    curl_free(host);
    curl_free(scheme);
    curl_url_cleanup(parts);
    return found;
}

bool isRedirect(long status) {
    constexpr long FIRST_REDIRECT = 300;
    constexpr long AFTER_REDIRECTS = 400;
    return status >= FIRST_REDIRECT && status < AFTER_REDIRECTS;
}

} // namespace

// Nothing is thrown for a bad request: the transfer is simply finished from the start, and its
// owner collects the failure like any other answer.
CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request, const std::string& trusted)
    : multi_(multi),
      request_(std::move(request)),
      origin_(originOf(request_.url.c_str())),
      isWrite_(request_.method != HttpMethod::Get || !request_.body.empty()) {
    if (!isWebUrl(request_.url) || origin_.empty()) {
        fail(HttpFailure::Security, "not an http or https address");
    } else if (std::ranges::any_of(request_.headers, hasLineBreak)) {
        // A line break would end the header early, and the rest of its value would be read as
        // further headers.
        fail(HttpFailure::Security, "a header holds a line break");
    } else {
        configure(trusted);
        configureMessage();
        if (curl_multi_add_handle(multi_, handle_) != CURLM_OK) {
            fail(HttpFailure::Network, "the request could not be started");
        }
    }
}

CurlTransfer::~CurlTransfer() {
    // The handle has to leave the multi handle before it is freed. The header list goes last,
    // because libcurl uses it without copying it.
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void CurlTransfer::configure(const std::string& trusted) {
    // Leads report() from the handle back to this object. libcurl keeps the bare pointer, here and
    // for the callbacks below, so the object must stay where it is.
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // What was asked for in secret is not to be answered in the clear.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR,
                     origin_.starts_with("https:") ? SECURE_PROTOCOLS : PROTOCOLS);
    curl_easy_setopt(handle_, CURLOPT_PREREQFUNCTION, &beforeEachRequest);
    curl_easy_setopt(handle_, CURLOPT_PREREQDATA, this);
    if (!trusted.empty()) {
        // libcurl makes its own copy, so `trusted` need not outlive the call. The cast is there
        // only because the struct takes a pointer that is not const.
        curl_blob certificates{
            .data = const_cast<char*>(trusted.data()), .len = trusted.size(), .flags = CURL_BLOB_COPY};
        curl_easy_setopt(handle_, CURLOPT_CAINFO_BLOB, &certificates);
    }
    // The database never redirects, and a write that followed one could land as another method, or without
    // its body, and its answer pass for the write's.
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, isWrite_ ? 0L : 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Lumora");
    // Or cancelling would hold the frame until a stuck name look-up gave up.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
}

void CurlTransfer::configureMessage() {
    // A name with nothing after its colon removes the header. libcurl may otherwise send "Expect:
    // 100-continue" with a larger body and hold the body back while it waits for a reply.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
        headers_ = curl_slist_append(headers_, std::string(name).append(": ").append(value).c_str());
    }
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);

    if (request_.method != HttpMethod::Get) {
        // The size is given outright, so a body may hold zero bytes. The body itself is not
        // copied: libcurl reads it from request_, which must stay unchanged until the transfer is
        // over.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == HttpMethod::Put) {
        // Changes only the method's name; the body still travels as set up for a POST.
        curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, "PUT");
    }
}

void CurlTransfer::report(const CURLMsg& message) {
    void* transfer = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<CurlTransfer*>(transfer)->finish(message.data.result);
}

void CurlTransfer::checkTimeouts() {
    curl_off_t sent = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(handle_, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
    const Millis now = age_.now();
    // The exchange stores the new total and returns the old one. A count that goes from 500 to 620
    // renews lastMovement_, one that stays at 500 leaves it alone.
    if (std::exchange(bytesMoved_, sent + received) != sent + received) {
        lastMovement_ = now;
    }
    const bool overdue = now > request_.timeLimit;
    // A transfer that already has its verdict keeps it, even if that came after the limit.
    if (!finished_ && (overdue || now - lastMovement_ > request_.idleTimeout)) {
        fail(HttpFailure::TimedOut, "the server did not answer in time");
    }
}

bool CurlTransfer::mayGoTo(const char* url) const {
    // A body, or headers that name the game, are for the server that they were written for.
    const bool carriesOwn = isWrite_ || request_.confidential;
    const auto destination = originOf(url);
    // Origins include the port, so a request that carries something of its own may not even move
    // to another port of the same host. Others may go to any address that has an origin.
    return !destination.empty() && (!carriesOwn || destination == origin_);
}

// libcurl calls this once it is connected but before it sends anything, for the first request as
// well as for redirects. The first goes to origin_ itself and so passes.
int CurlTransfer::beforeEachRequest(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    char* url = nullptr;
    curl_easy_getinfo(transfer.handle_, CURLINFO_EFFECTIVE_URL, &url);
    transfer.redirectRefused_ = url == nullptr || !transfer.mayGoTo(url);
    return transfer.redirectRefused_ ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

void CurlTransfer::finish(CURLcode code) {
    // Comes before the code is looked at, since classify() would turn the abort into a plain
    // network failure.
    if (redirectRefused_) {
        fail(HttpFailure::Security, "a redirect would carry the request to another server");
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        const auto failure = classify(code);
        fail(failure,
             failure == HttpFailure::TooLarge ? "the answer is too large" : curl_easy_strerror(code));
        // fail() has just replaced the whole response, so the status can only be filled in after
        // it.
        if (failure == HttpFailure::TooLarge) {
            response_.status = static_cast<int>(status);
        }
        return;
    }
    // Writes do not follow redirects, so libcurl hands over a 302 as a success, though the write
    // was not carried out where it was sent. Other statuses, such as 404, count as answers and are
    // left to the caller.
    if (isWrite_ && isRedirect(status)) {
        fail(HttpFailure::Security, "a write was redirected");
        return;
    }
    response_.status = static_cast<int>(status);
    finished_ = true;
}

void CurlTransfer::fail(HttpFailure failure, std::string error) {
    response_ = {.failure = failure, .error = std::move(error)};
    finished_ = true;
}

std::size_t CurlTransfer::onBody(char* bytes, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // Checked before anything is added, so the body never outgrows its limit: with 900 of 1000
    // bytes held, a piece of 100 fits and one of 101 is refused. Taking fewer bytes than offered
    // makes libcurl break off.
    if (transfer.response_.body.size() + size > transfer.request_.maxResponseBytes) {
        return 0;
    }
    transfer.response_.body.append(bytes, size);
    return size;
}

std::size_t CurlTransfer::onHeader(char* bytes, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // The byte counts in checkTimeouts() cover bodies only, so headers have to be noted as
    // movement here.
    transfer.lastMovement_ = transfer.age_.now();
    const std::string_view line(bytes, size);
    if (line.starts_with("HTTP/")) {
        transfer.response_.headers.clear(); // they were a redirect's
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Only the first colon divides, so a value may hold more of them. The blank line that ends
        // the headers has none and is passed over.
        transfer.response_.headers.push_back(
            {std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1)))});
    }
    return size;
}

} // namespace lumora
