#pragma once

namespace lumora {

class Account;
class AdFlow;
class ErrorDialog;
class FreeBonus;
class FreeBonusDialog;
class Node;
class Store;

/// Offers the gift that waits: unasked on the title screen, once in a run, and from its button on the map.
class FreeBonusFlow {
public:
    struct Services {
        Store& store;
        FreeBonus& gifts;
        const Account& account;
        AdFlow& ads;
        FreeBonusDialog& dialog;
        ErrorDialog& errorDialog;
    };

    FreeBonusFlow(Node& root, const Services& services);

private:
    void freeBonusDialogShow();
    void freeBonusIntClick();
    void showGift();

    Services services_;
    bool freeBonusShow_ = false;
};

} // namespace lumora
