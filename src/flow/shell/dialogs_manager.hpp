#pragma once

#include "display/handle.hpp"
#include "display/node.hpp"
#include "platform/timer.hpp"

#include <span>
#include <vector>

namespace lumora {

class BackKey;
class CoinInt;
class Coins;
class ModalDialog;
struct DialogEventData;
struct UiKit;

/// The layer on which the dialogs stand, and the stack of those that are open. Only the top one is visible
/// and hears the back key. The screen below is dimmed, and the balance shows over a dialog that sells
/// something.
class DialogsManager : public Node {
public:
    static constexpr double DIM_ALPHA = 0.5;

    DialogsManager(const UiKit& kit, BackKey& backKey);

    /// Once the interface's pictures have loaded.
    void createCoinInfo(Coins& coins);

    [[nodiscard]] bool active() const { return !openDialogs_.empty(); }
    /// The coin balance over a dialog that sells something.
    [[nodiscard]] bool balanceShown() const;
    /// From the bottom up. A dialog that was shown again while covered stands in it twice.
    [[nodiscard]] std::span<ModalDialog* const> openDialogs() const { return openDialogs_; }

    /// Both answer the size of the stack afterwards.
    std::size_t addDialog(const DialogEventData& data);
    std::size_t removeDialog(const DialogEventData& data);

private:
    void presentTop();
    void quadBackShow(const DialogEventData& data);
    void quadBackHide(bool animated);
    void stopFades();
    void setDimmed(bool dimmed);

    const UiKit& kit_;
    BackKey& backKey_;
    Node& quadBack_;
    Node& coinInfoContainer_;
    Handle<CoinInt> coinInfo_;
    std::vector<ModalDialog*> openDialogs_;
    Connection hearingBackKey_;
    Timer dimDelay_;
};

} // namespace lumora
