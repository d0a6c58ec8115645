#pragma once

#include "services/analytics/analytics_query.hpp"

namespace lumora {

class CosmeticRandom;
class Reachability;
class Storage;

/// The game's own analytics system. Events wait in a bounded cache that outlives the run, and leave it in
/// batches. A row stays in the cache until the server has confirmed it, so quitting loses none; or until
/// the server has answered for it in words that cannot be read, a few times in a row.
class AnalyticsTallymark {
public:
    static constexpr Millis SEND_TIMEOUT = 2000;
    static constexpr Millis FLUSH_TIMEOUT = 4000;
    static constexpr std::size_t SEND_EVENTSPERQUERY_MAX = 50;
    static constexpr std::size_t EVENTS_MAX = 1000;
    /// A server that answers in words that cannot be read is likely to answer so again, and may well have
    /// kept the rows each time: the oldest rows are sent at most this many times in a row so answered, and
    /// then let go.
    static constexpr int UNREADABLE_ANSWERS_MAX = 3;

    AnalyticsTallymark(AnalyticsQuery::Link link, Storage& storage, const Reachability& network,
                       CosmeticRandom& random);

    void startSession(std::string tableKey);
    void endSession(int lives);
    /// Uploads start from here only: rows wait for the next event.
    void logEvent(AnalyticsEvent event);

    void setVersion(VersionType type, std::uint32_t value) {
        versions_[static_cast<std::size_t>(type)] = value;
    }
    /// Rows get the id that is current when they are sent.
    [[nodiscard]] const std::string& userId() const { return userId_; }
    void setUserId(std::string id) { userId_ = std::move(id); }

private:
    [[nodiscard]] Millis now() const { return link_.scheduler.clock().now(); }
    [[nodiscard]] std::string freshId();
    void trimCache();
    void upload();
    void onUploaded(const std::optional<AnalyticsQuery::Failure>& failure);
    void flush();
    void flushIfDue();

    AnalyticsQuery::Link link_;
    Storage& storage_;
    const Reachability& network_;
    CosmeticRandom& random_;

    std::string globalSessionId_;
    std::string sessionId_;
    std::string tableKey_;
    std::string userId_;
    AnalyticsVersions versions_{};
    bool inSession_ = false;
    Millis sessionStartTime_ = 0;
    Millis sendTime_;
    Millis flushTime_;

    AnalyticsEventRows cache_;
    /// How many of the oldest rows the running upload carries.
    std::size_t rowsInFlight_ = 0;
    /// Answers in a row to uploads of the oldest rows that could not be read.
    int unreadableAnswers_ = 0;
    /// How many of the oldest rows went out with each of those answers.
    std::size_t rowsUnreadablyAnswered_ = 0;
    std::optional<AnalyticsQuery> sendingQuery_;
};

} // namespace lumora
