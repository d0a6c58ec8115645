/*
 * Queues events, sends them in batches and saves the queue to storage. logEvent drives this: it
 * appends a row, trims the queue, starts an upload if none is running, and flushes when that is
 * due. onUploaded then removes the rows that are settled. Rows join at the back and leave at the
 * front, so a plain count of the oldest rows is enough to tell which ones an upload carried.
 */
#include "services/analytics/analytics_tallymark.hpp"

#include "platform/arithmetic.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/http/reachability.hpp"
#include "platform/storage/storage.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

constexpr const char* STORE_NAME = "AnalyticsTallymarkCache1.0";

} // namespace

// freshId and now already use link_ and random_ here, so those members must stay declared ahead of
// the ids and times.
AnalyticsTallymark::AnalyticsTallymark(AnalyticsQuery::Link link, Storage& storage,
                                       const Reachability& network, CosmeticRandom& random)
    : link_(std::move(link)),
      storage_(storage),
      network_(network),
      random_(random),
      globalSessionId_(freshId()),
      sendTime_(now()),
      flushTime_(now()),
      cache_(decodeCache(storage.read(STORE_NAME).value_or(""))) {}

void AnalyticsTallymark::startSession(std::string tableKey) {
    tableKey_ = std::move(tableKey);
    sessionId_ = freshId();
    sessionStartTime_ = now();
    inSession_ = true;
    logEvent({"SESSION_START", {0, 0, 0, 0}, {globalSessionId_}});
}

void AnalyticsTallymark::endSession(int lives) {
    const double seconds = static_cast<double>(now() - sessionStartTime_) / MS_PER_SECOND;
    logEvent({"SESSION_END", {seconds, lives, 0, 0}, {globalSessionId_}});
    inSession_ = false;
    // The game may never be woken again.
    flush();
}

void AnalyticsTallymark::logEvent(AnalyticsEvent event) {
    if (event.name.empty()) {
        return;
    }
    for (std::optional<double>& number : event.numbers) {
        number = number ? std::optional(nearest(*number)) : std::nullopt;
    }
    // The session id and versions are copied into the row, so later changes leave waiting rows
    // alone.
    cache_.push_back({link_.clock.now(), sessionId_, versions_, std::move(event)});
    trimCache();

    if (network_.online() && !sendingQuery_ && now() - sendTime_ > SEND_TIMEOUT) {
        upload();
    }
    flushIfDue();
}

std::string AnalyticsTallymark::freshId() {
    constexpr std::size_t MAX_LENGTH = 16;
    constexpr int LARGEST_DRAW = 999'999;
    constexpr int THREE_DIGITS = 1000;
    // A draw of 42,007 leaves 7, written as 007. After a time of 13 digits that makes 16
    // characters, the most that an id keeps.
    const int digits = (1 + random_.below(LARGEST_DRAW)) % THREE_DIGITS;
    return fmt::format("{}{:03}", link_.clock.now(), digits).substr(0, MAX_LENGTH);
}

void AnalyticsTallymark::trimCache() {
    while (cache_.size() > EVENTS_MAX) {
        cache_.pop_front();
        // The dropped row was the oldest, so it leaves these counts too. If 50 rows are out and 2
        // are dropped meanwhile, a success must erase 48, or 2 unsent rows would go with them.
        rowsInFlight_ -= rowsInFlight_ > 0 ? 1 : 0;
        rowsUnreadablyAnswered_ -= rowsUnreadablyAnswered_ > 0 ? 1 : 0;
    }
}

void AnalyticsTallymark::upload() {
    sendTime_ = now();
    rowsInFlight_ = std::min(cache_.size(), SEND_EVENTSPERQUERY_MAX);
    // The batch is a copy, and the rows themselves stay cached until onUploaded.
    const AnalyticsQuery::Upload batch{tableKey_, userId_, {cache_.begin(), cache_.begin() + rowsInFlight_}};
    sendingQuery_.emplace(link_, batch, [this](const auto& failure) { onUploaded(failure); });
}

void AnalyticsTallymark::onUploaded(const std::optional<AnalyticsQuery::Failure>& failure) {
    const bool unreadable = failure && failure->unreadable;
    // Only the rows that went out with every one of those answers are let go; a later one has its own count.
    rowsUnreadablyAnswered_ = !unreadable               ? 0
                              : unreadableAnswers_ == 0 ? rowsInFlight_
                                                        : std::min(rowsUnreadablyAnswered_, rowsInFlight_);
    unreadableAnswers_ = unreadable ? unreadableAnswers_ + 1 : 0;
    const bool success = !failure || unreadableAnswers_ >= UNREADABLE_ANSWERS_MAX;
    if (success) {
        // A confirmed upload removes its whole batch. If three unreadable answers came to uploads
        // of 3, 5 and 8 rows, only the 3 that were in all of them go, and the other 5 are sent
        // again.
        cache_.erase(cache_.begin(), cache_.begin() + (failure ? rowsUnreadablyAnswered_ : rowsInFlight_));
        unreadableAnswers_ = 0;
        rowsUnreadablyAnswered_ = 0;
    }
    rowsInFlight_ = 0;
    // Until this reset no other upload can start. It destroys the query whose callback is running,
    // which onResponse allows for.
    sendingQuery_.reset();

    // After the session's last flush no other may come, and the next run would send these rows again.
    if (success && !inSession_) {
        flush();
    } else {
        flushIfDue();
    }
}

void AnalyticsTallymark::flush() {
    flushTime_ = now();
    storage_.flush(STORE_NAME, encodeCache(cache_));
}

void AnalyticsTallymark::flushIfDue() {
    if (now() - flushTime_ > FLUSH_TIMEOUT) {
        flush();
    }
}

} // namespace lumora
