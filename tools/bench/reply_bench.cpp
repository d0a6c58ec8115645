#include "core/config/config.hpp"
#include "mobile/state/mobile_codec.hpp"
#include "platform/curl/curl_http_client.hpp"
#include "services/database/database.hpp"
#include "support/fake_http.hpp"
#include "support/test_save.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <thread>

// What the main thread does with the largest answer that each kind of download may bring, in the frame in
// which it arrives: a longer one fails as too large before it is read. Each iteration is one such frame.

namespace lumora {
namespace {

using test::FakeHttp;
using test::VirtualTime;

/// `item(i)` for i = 0, 1, ..., joined by commas, for as long as the text stays within `bytes`.
std::string filled(std::size_t bytes, const std::function<std::string(int)>& item) {
    std::string text;
    for (int index = 0;; ++index) {
        const std::string next = (index > 0 ? "," : "") + item(index);
        if (text.size() + next.size() > bytes) {
            return text;
        }
        text += next;
    }
}

/// A database whose every reply is `body`.
struct Replying {
    explicit Replying(std::string text) : body(std::move(text)) {
        http.server = [this](const HttpRequest&) { return FakeHttp::reply(body); };
        database.forceInit("me");
    }

    /// One frame: the reply arrives, and its reader runs.
    void frame() { time.run(VirtualTime::TURN); }

    std::string body;
    VirtualTime time;
    FakeHttp http{time.scheduler};
    Database database{http, time.scheduler, {"https://db.invalid", "id"}};
};

constexpr std::size_t ENVELOPE = 200;

/// The operators' settings, as the mobile layer reads them: the promoted games fill the reply.
void serverConfig(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    Replying server(
        R"({"params":{"configXmlUrl":"https://files.invalid/c.xml","config_android":{"promoGames":[)" +
        filled(bytes - ENVELOPE, [](int i) { return fmt::format("\"game{}\"", i); }) + "]}}}");
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t games = 0;
        server.database.configLoad([&](const DatabaseResult<ServerConfig>& config) {
            games = parseRemoteConfig(config->mobileSettings.value())->promoGames.size();
        });
        server.frame();
        benchmark::DoNotOptimize(games);
    }
    state.counters["bytes"] = static_cast<double>(server.body.size());
}
BENCHMARK(serverConfig)
    ->Name("reply_server_config")
    ->Unit(benchmark::kMillisecond)
    ->Arg(4 << 10)
    ->Arg(256 << 10);

/// A database that answers a list of rows, `row(i)`, as many as fit in the benchmark's bytes. Each iteration
/// asks for the list with `ask(database, callback)` and reads the reply in one frame.
void listReply(benchmark::State& state, const std::function<std::string(int)>& row, auto ask) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    Replying server(R"({"results":[)" + filled(bytes - ENVELOPE, row) + "]}");
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t rows = 0;
        ask(server.database, [&](const auto& found) { rows = found->size(); });
        server.frame();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["bytes"] = static_cast<double>(server.body.size());
}

/// Friends, each with a score on every level: far more rows than the fifty asked for.
void friends(benchmark::State& state) {
    const std::string scores =
        filled(13'000, [](int i) { return fmt::format("\"s{}\":{}", i + 1, 100'000 + i); });
    listReply(
        state,
        [&](int i) { return fmt::format(R"({{"objectId":"p{}","name":"Friend {}",{}}})", i, i, scores); },
        [](Database& database, auto callback) { database.friends(callback, "me"); });
}
BENCHMARK(friends)->Name("reply_friends")->Unit(benchmark::kMillisecond)->Arg(DATABASE_REPLY_LIMIT);

void messages(benchmark::State& state) {
    listReply(
        state,
        [](int i) {
            return fmt::format(R"({{"objectId":"m{}","fromPlayer":{{"__type":"Pointer","className":)"
                               R"("Player","objectId":"p{}"}},"text":"MessageSendLives",)"
                               R"("fromName":"Friend {}","fromUrl":"3"}})",
                               i, i, i);
        },
        [](Database& database, auto callback) { database.messagesLoad(callback); });
}
BENCHMARK(messages)->Name("reply_messages")->Unit(benchmark::kMillisecond)->Arg(DATABASE_REPLY_LIMIT);

/// A document of the benchmark's bytes: `head`, `item(i)` for as many as fit, and `tail`. Each iteration
/// hands it to `take(state, player, document)`, on a player's whole record.
void documentReply(benchmark::State& state, const std::string& head,
                   const std::function<std::string(int)>& item, const std::string& tail, auto take) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::string document = head + filled(bytes - ENVELOPE, item) + tail;
    VirtualTime time;
    test::TestSave player(time);
    for ([[maybe_unused]] auto iteration : state) {
        take(state, player, document);
    }
    state.counters["bytes"] = static_cast<double>(document.size());
}

/// A configuration document full of reminders, read and stored as the current one.
void configFile(benchmark::State& state) {
    documentReply(
        state, R"(<data version="900"><boostersOnStart quantity="[1,2,3]"/><notifications>)",
        [](int i) { return fmt::format(R"(<notification day="{}" label="l" text="Come back!"/>)", i); },
        "</notifications></data>",
        [](benchmark::State&, test::TestSave& player, const std::string& xml) {
            player->config.setConfigData(parseConfig(xml));
        });
}
BENCHMARK(configFile)
    ->Name("reply_config_file")
    ->Unit(benchmark::kMillisecond)
    ->Arg(Config::CONFIG_FILE_LIMIT);

/// A levels document that changes every field of as many levels as fit.
void levelsFile(benchmark::State& state) {
    int version = 1;
    documentReply(
        state, R"("><levels>)",
        [](int i) {
            return fmt::format(R"(<level id="{}" moveLimit="30" timeLimit="0" )"
                               R"(starsScore="[1000,2000,3000]" colorsCount="5"/>)",
                               i + 1);
        },
        "</levels></data>",
        [&version](benchmark::State& timed, test::TestSave& player, const std::string& levels) {
            // Each is newer than the last, and so is taken.
            timed.PauseTiming();
            std::string xml = R"(<data version=")" + std::to_string(++version) + levels;
            timed.ResumeTiming();
            benchmark::DoNotOptimize(player->levelOverrides.setLevelsData(std::move(xml)));
        });
}
BENCHMARK(levelsFile)
    ->Name("reply_levels_file")
    ->Unit(benchmark::kMillisecond)
    ->Arg(Config::LEVELS_FILE_LIMIT);

/// Far past its cap: the server configuration that names 1.4 million promoted games (15.7 MB), and one that
/// 16 MB of spaces lead, each sent over loopback to the real HTTP client, which the server compresses, so the
/// second is a bomb of some kilobytes. The time is that of the longest turn
/// of the loop while the reply comes in and fails.
void overCap(benchmark::State& state) {
    const bool bomb = state.range(0) != 0;
    std::string body = R"({"params":{"config_android":{"promoGames":["g")";
    for (int game = 0; !bomb && game < 1'400'000; ++game) {
        body += fmt::format(",\"g{:07}\"", game);
    }
    body += "]}}}";
    if (bomb) {
        body = std::string(std::size_t{16} << 20, ' ') + body;
    }
    httplib::Server server;
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }

    VirtualTime time;
    CurlHttpClient http(time.scheduler);
    Database database(http, time.scheduler, {fmt::format("http://127.0.0.1:{}", port), "id"});
    for ([[maybe_unused]] auto iteration : state) {
        bool answered = false;
        database.configLoad([&](const DatabaseResult<ServerConfig>&) { answered = true; });
        double longest = 0;
        while (!answered) {
            http.waitForActivity(VirtualTime::TURN / 4);
            const auto start = std::chrono::steady_clock::now();
            time.run(VirtualTime::TURN);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(longest);
    }
    server.stop();
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(overCap)
    ->Name("reply_over_cap")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Arg(0)
    ->Arg(1);

} // namespace
} // namespace lumora
