#include "core/record/coins.hpp"

#include "platform/arithmetic.hpp"

namespace lumora {
namespace {

/// Saturates, because the totals come from outside.
int sum(std::convertible_to<double> auto... terms) {
    return toInt((static_cast<double>(terms) + ...));
}

/// A gain goes to one column, a spend to the other.
CoinTotals plus(CoinTotals totals, int change) {
    int& column = change > 0 ? totals.moneyInc : totals.moneyDec;
    column = sum(column, change);
    return totals;
}

CoinTotals pendingOf(const CoinCounters& counters) {
    return {counters.moneyIncTemp, counters.moneyDecTemp};
}

void setPending(CoinCounters& counters, CoinTotals pending) {
    counters.moneyIncTemp = pending.moneyInc;
    counters.moneyDecTemp = pending.moneyDec;
}

/// Undoes the share of an increment that was to count only on success.
int refundOf(const CoinTransfer& sent) {
    const auto net = [](CoinTotals totals) { return static_cast<double>(totals.moneyInc) + totals.moneyDec; };
    return toInt(net(sent.pending) - net(sent.amounts));
}

/// A column that the increment left alone says nothing about it: another device may have moved that.
bool wasCounted(const CoinTransfer& sent, CoinTotals totals) {
    const auto moved = [](int before, int amount, int now) {
        return amount == 0 || now == sum(before, amount);
    };
    return moved(sent.before.moneyInc, sent.amounts.moneyInc, totals.moneyInc) &&
           moved(sent.before.moneyDec, sent.amounts.moneyDec, totals.moneyDec);
}

/// What a record rebuilt from the counters saw counted: as much of the pending coins as each total has moved
/// its way since. Another device's step may then hide one of ours that was lost, but none counts twice, and
/// coins booked after the step left are not taken for part of it.
CoinTotals countedShare(const CoinTransfer& sent, CoinTotals totals) {
    const int gained = sum(totals.moneyInc, -static_cast<double>(sent.before.moneyInc));
    const int spent = sum(totals.moneyDec, -static_cast<double>(sent.before.moneyDec));
    return {std::min(std::max(gained, 0), std::max(sent.pending.moneyInc, 0)),
            std::max(std::min(spent, 0), std::min(sent.pending.moneyDec, 0))};
}

/// The last totals known, with what was sent added.
CoinTotals stepped(const CoinCounters& counters) {
    const CoinTotals sent = counters.moneySent ? counters.moneySent->amounts : CoinTotals();
    return {sum(counters.moneyInc, sent.moneyInc), sum(counters.moneyDec, sent.moneyDec)};
}

/// Takes the server's totals, and closes the unconfirmed increment. Gains made since it left stay pending.
void settle(CoinCounters& counters, CoinTotals totals, bool counted) {
    if (const auto sent = std::exchange(counters.moneySent, std::nullopt); sent && counted) {
        setPending(counters, {sum(counters.moneyIncTemp, -sent->pending.moneyInc),
                              sum(counters.moneyDecTemp, -sent->pending.moneyDec)});
    }
    counters.moneyInc = totals.moneyInc;
    counters.moneyDec = totals.moneyDec;
}

/// The same for totals that were only read. Answers whether they show the unconfirmed increment.
bool settleByReading(SharedUserData& data, CoinTotals totals, bool callerWaits) {
    if (data.moneySent && !data.moneySent->exact) {
        data.moneySent->amounts = data.moneySent->pending = countedShare(*data.moneySent, totals);
    }
    const std::optional<CoinTransfer> sent = data.moneySent;
    const bool counted = sent && sent->baseId == data.baseId && (!sent->exact || wasCounted(*sent, totals));
    settle(data, totals, counted);
    if (counted && !callerWaits) {
        // Nobody is left to hand over the goods, so their price goes back to the player.
        setPending(data, plus(pendingOf(data), refundOf(*sent)));
    }
    return counted;
}

bool worthRetrying(DatabaseErrorKind error) {
    using enum DatabaseErrorKind;
    return error != NotFound && error != NotInited && error != InputData;
}

} // namespace

int Coins::getCoinsLocal() const {
    return sum(store_->moneyInc, store_->moneyIncTemp, store_->moneyDec, store_->moneyDecTemp);
}

void Coins::getCoins(Callback callback, int retries) {
    enqueue({.retries = retries, .callback = std::move(callback)});
}

void Coins::changeCoins(int value, int retries, Callback callback, bool useTemp) {
    if (value == 0) {
        if (callback) {
            callback(getCoinsLocal(), true);
        }
        return;
    }
    if (useTemp) {
        book(value);
        store_.flush(Durability::Synced);
    }
    enqueue({.isChange = true,
             .unbooked = useTemp ? 0 : value,
             .retries = retries,
             .callback = std::move(callback)});
}

void Coins::book(int value) {
    setPending(store_.data(), plus(pendingOf(store_.data()), value));
}

void Coins::sendBooked(int retries, Callback callback) {
    enqueue({.isChange = true, .retries = retries, .callback = std::move(callback)});
}

void Coins::stop() {
    replies_.renew();
    retry_.cancel();
    auto stopped = std::exchange(waiting_, {});
    if (auto running = std::exchange(current_, std::nullopt)) {
        stopped.push_front(std::move(*running));
    }
    for (const Request& request : stopped) {
        if (request.callback) {
            request.callback(getCoinsLocal(), false);
        }
    }
}

void Coins::mergeMoney(const PlayerRow& row) {
    // A total that the row lacks becomes pending: the balance holds, and the next increment gives it the row.
    const CoinTotals missing{row.moneyInc ? 0 : store_->moneyInc, row.moneyDec ? 0 : store_->moneyDec};
    settleByReading(store_.data(), {row.moneyInc.value_or(0), row.moneyDec.value_or(0)}, false);
    setPending(store_.data(), plus(plus(pendingOf(store_.data()), missing.moneyInc), missing.moneyDec));
}

void Coins::enqueue(Request request) {
    waiting_.push_back(std::move(request));
    startNext();
}

void Coins::startNext() {
    if (!current_ && !waiting_.empty()) {
        current_ = std::move(waiting_.front());
        waiting_.pop_front();
        attempt();
    }
}

void Coins::attempt() {
    if (!ports_.database->initialized()) {
        retryOrFail(DatabaseErrorKind::NotInited);
    } else if (store_->moneySent) {
        resolveDoubt([this] { send(); });
    } else {
        send();
    }
}

void Coins::send() {
    const CoinTotals pending = pendingOf(store_.data());
    const CoinTotals amounts = plus(pending, current_->unbooked);
    if (amounts != CoinTotals()) {
        store_->moneySent =
            CoinTransfer{store_->baseId, {store_->moneyInc, store_->moneyDec}, amounts, pending};
        if (!store_.flush(Durability::Synced)) {
            // Were it sent with no trace on the disk, the next run would send the same coins again.
            store_->moneySent.reset();
            retryOrFail(DatabaseErrorKind::InputData);
            return;
        }
        current_->inDoubt = true;
    }
    ports_.database->increment(replies_.guard([this](const auto& result) { onSent(result); }), amounts);
}

void Coins::onSent(const DatabaseResult<std::optional<CoinTotals>>& result) {
    const DatabaseErrorKind error = result.errorKind();
    if (result && (result->has_value() || store_->moneySent)) {
        // The server has counted what was sent, even when its totals cannot be read.
        settle(store_.data(), result->value_or(stepped(store_.data())), true);
        finish(true);
    } else if (result) {
        // Only a reading, and it says nothing.
        retryOrFail(DatabaseErrorKind::Absent);
    } else if (current_->unbooked != 0 && current_->retriesMade >= current_->retries &&
               worthRetrying(error)) {
        // A last look, or the player might pay and get nothing.
        resolveDoubt([this, error] { retryOrFail(error); });
    } else {
        retryOrFail(error);
    }
}

void Coins::resolveDoubt(std::function<void()> ifNotDone) {
    ports_.database->loadCoins(
        replies_.guard([this, ifNotDone = std::move(ifNotDone)](const DatabaseResult<CoinTotals>& totals) {
            if (!totals) {
                retryOrFail(totals.errorKind());
                return;
            }
            const bool own = std::exchange(current_->inDoubt, false);
            if (settleByReading(store_.data(), *totals, own) && own) {
                finish(true);
            } else {
                store_.flush();
                ifNotDone();
            }
        }));
}

void Coins::retryOrFail(DatabaseErrorKind error) {
    current_->error = error;
    if (current_->retriesMade < current_->retries && worthRetrying(error)) {
        retry_.after(static_cast<double>(retryDelay(current_->retriesMade++)), [this] { attempt(); });
    } else {
        finish(false);
    }
}

void Coins::finish(bool success) {
    const Request done = *std::exchange(current_, std::nullopt);
    if (done.callback) {
        done.callback(getCoinsLocal(), success);
    }
    if (success) {
        // Only now, so that no write holds the payment without the goods that the caller gives for it.
        store_.flush();
    } else {
        reportFailure(done);
    }
    startNext();
}

void Coins::reportFailure(const Request& request) const {
    const bool replied = request.error == DatabaseErrorKind::Absent;
    const int kind = static_cast<int>(request.error);
    if (request.isChange) {
        ports_.analytics->warning({"SaveManager", "ChangeCoins", replied, kind});
    } else if (network_.online()) {
        ports_.analytics->attention({"SaveManager", "GetCoins", replied, kind});
    }
}

} // namespace lumora
