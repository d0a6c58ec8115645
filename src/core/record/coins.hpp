#pragma once

#include "core/record/player_store.hpp"
#include "platform/http/reachability.hpp"
#include "platform/timer.hpp"

#include <deque>
#include <functional>

namespace lumora {

/// The database has the last word on the balance. It keeps two totals, which change only by increments; the
/// record keeps a copy, and the changes that are not confirmed yet.
///
/// Requests go out one at a time, and each caller is answered exactly once. Nothing is sent twice blindly: an
/// increment is written down before it leaves, and if its reply is lost the row is read to see whether it was
/// counted, be it in the next run. A spend that proves to be counted after its caller has gone is refunded.
class Coins {
public:
    /// May be empty. Comes before the call returns when there is nothing to send, or nowhere to send it.
    using Callback = std::function<void(int balance, bool success)>;

    Coins(PlayerStore& store, const CorePorts& ports, Scheduler& scheduler, const Reachability& network)
        : store_(store), ports_(ports), network_(network), retry_(scheduler) {}

    [[nodiscard]] int getCoinsLocal() const;
    /// Sends what is pending, and answers with the server's balance.
    void getCoins(Callback callback, int retries = 0);
    /// With `useTemp` the change counts at once and waits for the server for as long as it takes: for gains.
    /// Without, it counts only if the answer is a success: for spending.
    void changeCoins(int value, int retries, Callback callback, bool useTemp = true);

    /// The two halves of a change that counts at once, for one that must be stored together with others.
    /// The first does not flush.
    void book(int value);
    void sendBooked(int retries, Callback callback);
    /// Answers every waiting caller with a failure.
    void stop();
    /// Takes the totals of the player's row, without a flush. What is pending stays.
    void mergeMoney(const PlayerRow& row);

private:
    struct Request {
        bool isChange = false;
        /// The change that is stored nowhere but here.
        int unbooked = 0;
        int retries = 0;
        Callback callback;

        int retriesMade = 0;
        /// The unconfirmed increment in the record is this request's own.
        bool inDoubt = false;
        /// Of the last try: `Absent` for a reading whose totals were missing or unreadable.
        DatabaseErrorKind error = DatabaseErrorKind::Absent;
    };

    void enqueue(Request request);
    void startNext();
    void attempt();
    void send();
    void onSent(const DatabaseResult<std::optional<CoinTotals>>& result);
    /// Learns what became of the unconfirmed increment, and goes on with `ifNotDone` unless that ends the
    /// request.
    void resolveDoubt(std::function<void()> ifNotDone);
    void retryOrFail(DatabaseErrorKind error);
    void finish(bool success);
    void reportFailure(const Request& request) const;

    PlayerStore& store_;
    const CorePorts& ports_;
    const Reachability& network_;
    std::optional<Request> current_;
    std::deque<Request> waiting_;
    Timer retry_;
    Lifetime replies_;
};

} // namespace lumora
