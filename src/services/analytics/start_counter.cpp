/*
 * Keeps a small record in storage of the installation, the last counted day and the number of
 * starts. The constructor lays stored values over the defaults, countStart compares the saved day
 * with today and reports a change, and both public writers save the whole record through flush.
 */
#include "services/analytics/start_counter.hpp"

#include "core/day_arithmetic.hpp"
#include "core/ports/analytics.hpp"
#include "platform/json_fields.hpp"
#include "platform/storage/storage.hpp"

namespace lumora {
namespace {

// Under another name the old record would not be found, and takeInstall would report a new
// installation.
constexpr const char* STORE_NAME = "Lumora_Analytics_1.01";

// A key that is absent leaves the member's default in place.
template <typename Value>
void readKey(const Json& store, std::string_view key, Value& value) {
    value = field<Value>(store, key).value_or(value);
}

} // namespace

StartCounter::StartCounter(Storage& storage, const WallClock& clock, Analytics& analytics)
    : storage_(storage), clock_(clock), analytics_(analytics) {
    const Json store = parseJson(storage.read(STORE_NAME).value_or(""));
    readKey(store, "installFlag", installFlag_);
    readKey(store, "dayTimestamp", dayTimestamp_);
    readKey(store, "dayFirstTimestamp", dayFirstTimestamp_);
    readKey(store, "startCounter", startCounter_);
    readKey(store, "startInDayCounter", startInDayCounter_);
}

bool StartCounter::takeInstall() {
    if (std::exchange(installFlag_, true)) {
        return false;
    }
    flush();
    return true;
}

// With day 10 saved and today day 12, START_DAY is sent with 2; with today day 8, CHEAT_TIME with
// -2. Today is saved in both cases, so a second start on that day sends neither.
void StartCounter::countStart() {
    const int days = getDaysBetweenDates(dayTimestamp_, today());
    if (days != 0) {
        analytics_.event(days < 0 ? "CHEAT_TIME" : "START_DAY", {days});
        dayTimestamp_ = today();
        startInDayCounter_ = 1;
    }
    if (days <= 0) {
        ++startInDayCounter_;
    }
    ++startCounter_;
    flush();
}

int StartCounter::daysFromInstall() const {
    return getDaysBetweenDates(dayFirstTimestamp_, today());
}

void StartCounter::flush() {
    const FlushResult result =
        storage_.flush(STORE_NAME, jsonText({{"installFlag", installFlag_},
                                             {"dayTimestamp", dayTimestamp_},
                                             {"dayFirstTimestamp", dayFirstTimestamp_},
                                             {"startCounter", startCounter_},
                                             {"startInDayCounter", startInDayCounter_}}));
    // The values stay in memory, so the next flush writes them again.
    if (!result.ok) {
        analytics_.error({"AnalitycsManager", "flushResult", result.error}, {result.size});
    }
}

} // namespace lumora
