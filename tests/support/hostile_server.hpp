#pragma once

#include "platform/curl/curl_http_client.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace lumora::test {

/// A web server on loopback that answers as badly as the test tells it to: it may drip, nest without end,
/// or send a request elsewhere. Over TLS it shows a certificate of its own for 127.0.0.1, which a client
/// trusts by `certificatePem()`.
class HostileServer {
public:
    enum class Scheme { Http, Https };
    using Routes = std::function<void(httplib::Server&)>;

    explicit HostileServer(const Routes& routes, Scheme scheme = Scheme::Http) {
        if (scheme == Scheme::Https) {
            makeCertificate();
            server_ = std::make_unique<httplib::SSLServer>(certificate_.get(), key_.get());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // Or it would wait on an idle connection for a while as it stops.
        server_->set_keep_alive_max_count(1);
        routes(*server_);
        const int port = server_->bind_to_any_port("127.0.0.1");
        origin_ =
            (scheme == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
        serving_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~HostileServer() {
        server_->stop();
        serving_.join();
    }

    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// "http://127.0.0.1:PORT", or https.
    [[nodiscard]] const std::string& origin() const { return origin_; }
    /// The same server under another name.
    [[nodiscard]] std::string otherOrigin() const {
        return std::string(origin_).replace(origin_.find("127.0.0.1"), 9, "localhost");
    }
    /// PEM; empty without TLS.
    [[nodiscard]] const std::string& certificatePem() const { return pem_; }

private:
    struct KeyFree {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct CertificateFree {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };

    void makeCertificate() {
        constexpr long DAY = 24 * 60 * 60;
        key_.reset(EVP_EC_gen("P-256"));
        certificate_.reset(X509_new());
        X509* certificate = certificate_.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
        X509_gmtime_adj(X509_getm_notAfter(certificate), DAY);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, key_.get());
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        X509_sign(certificate, key_.get(), EVP_sha256());

        BIO* text = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(text, certificate);
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(text, &bytes);
        pem_.assign(bytes, static_cast<std::size_t>(size));
        BIO_free(text);
    }

    std::unique_ptr<EVP_PKEY, KeyFree> key_;
    std::unique_ptr<X509, CertificateFree> certificate_;
    std::string pem_;
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::thread serving_;
};

/// The real network on virtual time: requests travel over loopback while the test's clock moves on.
struct RealNetwork {
    explicit RealNetwork(const std::string& trusted = "") : http(time.scheduler, trusted) {}

    /// Lets the network and the virtual clock run until the condition holds, or the limit of real time
    /// passes.
    bool runUntil(const std::function<bool()>& done, Millis limit = 30 * MS_PER_SECOND) {
        const SystemClock real;
        while (!done() && real.now() < limit) {
            http.waitForActivity(VirtualTime::TURN / 4);
            time.run(VirtualTime::TURN);
        }
        return done();
    }

    VirtualTime time;
    CurlHttpClient http;
};

/// How far this process's memory rises above what it holds at the making. The kernel's record of the peak
/// is reset first, or a peak from an earlier test would hide any rise below it; the record of rusage is not,
/// as threads that end pass theirs on to it.
class MemoryRise {
public:
    MemoryRise() : measurable_(resetPeak()), start_(peakKilobytes()) {}

    /// Says so, rather than passing, where the peak cannot be reset.
    void expectBelow(long allowanceKilobytes) const {
        const auto peak = peakKilobytes();
        if (!measurable_ || !start_ || !peak) {
            std::cout << "The peak of memory cannot be reset here, and goes unchecked.\n";
            return;
        }
        EXPECT_LT(*peak - *start_, allowanceKilobytes);
    }

private:
    static bool resetPeak() {
        std::ofstream references("/proc/self/clear_refs");
        references << "5" << std::flush;
        return references.good();
    }

    static std::optional<long> peakKilobytes() {
        constexpr std::string_view FIELD = "VmHWM:";
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(FIELD)) {
                return std::stol(line.substr(FIELD.size()));
            }
        }
        return std::nullopt;
    }

    bool measurable_;
    std::optional<long> start_;
};

} // namespace lumora::test
