/*
 * Shows the overlay and holds the back key from the first awaited answer to the last. The store's
 * events drive `begin` and `end` from here, while other waits call them directly. The set of
 * awaited kinds is the only state.
 */
#include "flow/shell/connection_wait.hpp"

#include "core/entry/back_key.hpp"
#include "dialogs/notices/error_dialog.hpp"
#include "flow/shell/listening.hpp"
#include "services/store/store_events.hpp"
#include "ui/overlays/connection_int.hpp"

namespace lumora {

ConnectionWait::ConnectionWait(Node& root, const UiKit& kit, const TimeController& time, BackKey& backKey,
                               ErrorDialog& error)
    : overlay_(root.add<ConnectionInt>(kit, time)), backKey_(backKey) {
    root.on<StoreConnectionStart>([this] { begin(Awaited::Store); });
    onAny<StoreConnectionSuccess, StoreConnectionError, StoreUpdateState, StoreNeedCoin, StoreBuyCoin,
          StoreNoBuyCoin, StoreAddFreeProduct>(root, [this] { end(Awaited::Store); });
    root.on<StoreConnectionError>([&error] { error.show(ErrorDialog::ERROR_STORE); });
}

void ConnectionWait::begin(Awaited awaited) {
    // This is tested before the insertion, so a second kind of wait does not hold the key again.
    if (awaited_.empty()) {
        backKey_.hold(overlay_.name());
        overlay_.show();
    }
    awaited_.insert(awaited);
}

void ConnectionWait::end(Awaited awaited) {
    // A set does not count repeats: two store starts are ended by one answer. If the social
    // network is still awaited, the overlay stays.
    awaited_.erase(awaited);
    if (awaited_.empty()) {
        overlay_.hide();
        backKey_.release(overlay_.name());
    }
}

} // namespace lumora
