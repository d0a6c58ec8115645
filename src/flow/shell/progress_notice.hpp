#pragma once

#include "platform/storage/storage.hpp"
#include "platform/timer.hpp"

#include <set>

namespace lumora {

class ErrorDialog;
class Node;
class ScreenSwitcher;

/// Tells the player that progress cannot be saved, or that a damaged store was put aside: each once in a run,
/// however often it happens. The storage may say so at any time, even before the first screen, so the notice
/// waits for a calm moment: the title screen or a map, once it has come in, with the error notice free.
class ProgressNotice {
public:
    ProgressNotice(Node& root, Storage& storage, const ScreenSwitcher& switcher, ErrorDialog& error,
                   Scheduler& scheduler);

private:
    /// A screen has just come in.
    void tell();
    void tellIfCalm();

    const Storage& storage_;
    const ScreenSwitcher& switcher_;
    ErrorDialog& error_;
    std::set<StorageTrouble> told_;
    Timer settling_;
};

} // namespace lumora
