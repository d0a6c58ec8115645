/*
 * Turns the time since the stored specialOfferDayTimestamp into a day or hour number, folds it
 * into the offer's cycle, and subtracts it from the end of the window to get what is left.
 * Separately, it keeps one timestamp per offer type in the same store.
 */
#include "core/offers/offer_clock.hpp"

#include "core/day_arithmetic.hpp"

namespace lumora {
namespace {

// The windows come from a download, so the arithmetic is in doubles, which cannot overflow.
constexpr double HOURS_PER_DAY = 24;

/// The remainder keeps its sign, so a time before the first cycle stays as it is.
int foldIntoCycle(double time, double start, double period) {
    // With start 3 and period 7, day 12 becomes 3 + 9 mod 7 = 5. A period of 0 means no repeat and
    // leaves the time alone.
    const double folded = period > 0 ? start + std::fmod(time - start, period) : time;
    return std::max(toInt(folded), 1);
}

int timeLeft(const Product& product, double end, int now) {
    return product.type == Product::TYPE_SPECIAL_OFFER ? std::max(toInt(end - now), 0) : 0;
}

// The first day outside the window: start 3 and duration 2 cover days 3 and 4 and give 5, so day 4
// has one day left.
double dayAfterWindow(const Product& product) {
    return static_cast<double>(product.startDay) + product.durationDays;
}

} // namespace

int OfferClock::getSpecialOfferDay(int startDay, int repeatEveryDays) const {
    const int days = getDaysBetweenDates(store_->specialOfferDayTimestamp, clock_.now(), true);
    return foldIntoCycle(days, startDay, repeatEveryDays);
}

int OfferClock::getSpecialOfferHour(int startDay, int repeatEveryDays) const {
    const int hours = getHoursBetweenDates(store_->specialOfferDayTimestamp, clock_.now(), true);
    // Days count from 1 but their hours from 0, so day 3 begins at hour 48.
    return foldIntoCycle(hours, HOURS_PER_DAY * (startDay - 1.0), HOURS_PER_DAY * repeatEveryDays);
}

int OfferClock::daysLeft(const Product& product) const {
    return timeLeft(product, dayAfterWindow(product),
                    getSpecialOfferDay(product.startDay, product.repeatEveryDays));
}

int OfferClock::hoursLeft(const Product& product) const {
    // One day less for the same reason: a window whose next day is 5 ends at hour 96.
    return timeLeft(product, HOURS_PER_DAY * (dayAfterWindow(product) - 1),
                    getSpecialOfferHour(product.startDay, product.repeatEveryDays));
}

std::string OfferClock::daysLeftText(int days, std::string_view stringId) const {
    return countdownText(days, stringId);
}

std::string OfferClock::hoursLeftText(int hours, std::string_view stringId) const {
    return countdownText(hours, stringId);
}

std::string OfferClock::countdownText(int count, std::string_view stringId) const {
    return count > 0 ? local_.text(local_.textPluralId(stringId, count), std::to_string(count)) : "";
}

Instant OfferClock::getOfferTimestamp(OfferType type) {
    // An existing entry is left as it is, so only the first request for a type writes to the
    // store.
    const auto [entry, created] = store_->offerTimestamp.emplace(offerTypeName(type), 0);
    if (created) {
        store_.flush();
    }
    return entry->second;
}

void OfferClock::setOfferTimestamp(OfferType type, Instant value) {
    store_->offerTimestamp[std::string(offerTypeName(type))] = value;
    store_.flush();
}

} // namespace lumora
