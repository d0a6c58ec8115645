#pragma once

#include "platform/http/http_client.hpp"

#include <curl/curl.h>

namespace lumora {

/// One request on its way through libcurl. Destroying it breaks it off.
class CurlTransfer {
public:
    /// `trusted` holds the certificates, in PEM, that verify a server instead of the system's; when empty,
    /// the system's do.
    CurlTransfer(CURLM* multi, HttpRequest request, const std::string& trusted = "");
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// Gives libcurl's verdict to the transfer that it is about.
    static void report(const CURLMsg& message);
    void checkTimeouts();

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] HttpResponse takeResponse() { return std::move(response_); }

private:
    void configure(const std::string& trusted);
    void configureMessage();
    [[nodiscard]] bool mayGoTo(const char* url) const;
    void finish(CURLcode code);
    void fail(HttpFailure failure, std::string error);

    static std::size_t onBody(char* bytes, std::size_t, std::size_t size, void* self);
    static std::size_t onHeader(char* bytes, std::size_t, std::size_t size, void* self);
    static int beforeEachRequest(void* self, char*, char*, int, int);

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    /// Of the address asked for, as `originOf` writes it.
    std::string origin_;
    /// Whether it changes something on the server.
    bool isWrite_;
    HttpResponse response_;
    bool finished_ = false;
    bool redirectRefused_ = false;

    /// A real network keeps real time, whatever clock the game runs on.
    SystemClock age_;
    Millis lastMovement_ = 0;
    curl_off_t bytesMoved_ = 0;
};

} // namespace lumora
