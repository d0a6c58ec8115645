/*
 * Converts between W3C date strings and milliseconds since 1970 in UTC. Parsing takes the fields
 * from left to right with a reader that carries on after a fault and only remembers it, so the
 * values count only once the whole text has been read and checked. Formatting splits the instant
 * into a day and a time within it.
 */
#include "platform/text/w3c_date.hpp"

#include "platform/text/strings.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

/// Takes the fields of a date from the left, and remembers whether any was amiss.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(text) {}

    [[nodiscard]] bool wellFormed() const { return sound_ && rest_.empty(); }

    bool skip(char mark) {
        const bool found = rest_.starts_with(mark);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    int field(int digits, int max) {
        int value = 0;
        for (; digits > 0 && atDigit(); --digits) {
            value = value * 10 + takeDigit();
        }
        // Digits still owed mean that the field was too short: "6" for a month fails, "06" passes.
        sound_ = sound_ && digits == 0 && value <= max;
        return value;
    }

    int fieldAfter(char mark, int max) {
        sound_ = skip(mark) && sound_;
        return field(2, max);
    }

    Millis hoursAndMinutes() {
        const Millis hours = field(2, 23);
        return hours * MS_PER_HOUR + fieldAfter(':', 59) * MS_PER_MINUTE;
    }

    Millis fractionOfSecond() {
        sound_ = sound_ && atDigit();
        Millis fraction = 0;
        // The weights run 100, 10, 1, 0, so ".5" gives 500, and digits past the third are read but
        // add nothing.
        for (Millis weight = 100; atDigit(); weight /= 10) {
            fraction += weight * takeDigit();
        }
        return fraction;
    }

private:
    [[nodiscard]] bool atDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    int takeDigit() {
        const int digit = rest_[0] - '0';
        rest_.remove_prefix(1);
        return digit;
    }

    std::string_view rest_;
    bool sound_ = true;
};

Millis readUtcTimeOfDay(DateReader& reader) {
    Millis time = reader.hoursAndMinutes();
    if (reader.skip(':')) {
        // A leap second, 60, is let through and counts as the first second of the next minute.
        time += reader.field(2, 60) * MS_PER_SECOND;
        time += reader.skip('.') ? reader.fractionOfSecond() : 0;
    }
    if (reader.skip('+')) {
        // With "+" local time is ahead of UTC: 12:00+03:00 is 09:00. The result may fall below
        // zero or past a day, which moves the date.
        return time - reader.hoursAndMinutes();
    }
    if (reader.skip('-')) {
        return time + reader.hoursAndMinutes();
    }
    reader.skip('Z');
    return time;
}

} // namespace

std::optional<Instant> parseW3cDate(std::string_view text) {
    DateReader reader(trim(text));
    const int year = reader.field(4, 9999);
    const int month = reader.fieldAfter('-', 12);
    const int day = reader.fieldAfter('-', 31);
    const Millis time = reader.skip('T') ? readUtcTimeOfDay(reader) : 0;

    const auto date = std::chrono::year(year) / month / day;
    // The date's own check refuses days such as 30 February, which pass the limit of 31.
    if (!reader.wellFormed() || !date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date).time_since_epoch().count() * MS_PER_DAY + time;
}

std::string formatW3cDate(Instant instant) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(instant)};
    // Rounds down, not towards zero, so -1 gives 1969-12-31T23:59:59.999Z instead of a negative
    // time of day.
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

} // namespace lumora
