#include "flow/shell/progress_notice.hpp"

#include "dialogs/notices/error_dialog.hpp"
#include "flow/map/map_events.hpp"
#include "flow/menu/menu_events.hpp"
#include "flow/shell/listening.hpp"
#include "flow/shell/screen_switcher.hpp"

namespace lumora {
namespace {

/// A write often fails on the way somewhere, into a level for one: by then it is plain where the player went.
constexpr double SETTLING_MS = 500;

ErrorDialog::Id noticeOf(StorageTrouble trouble) {
    return trouble == StorageTrouble::NotSaved ? ErrorDialog::ERROR_NOT_SAVED : ErrorDialog::ERROR_SET_ASIDE;
}

} // namespace

ProgressNotice::ProgressNotice(Node& root, Storage& storage, const ScreenSwitcher& switcher,
                               ErrorDialog& error, Scheduler& scheduler)
    : storage_(storage), switcher_(switcher), error_(error), settling_(scheduler, root.lifetime()) {
    onAny<MenuFreeBonusDialogShow, MapShow>(root, [this] { tell(); });
    storage.troubled.connect(root.lifetime(), [this](StorageTrouble /*trouble*/) {
        settling_.after(SETTLING_MS, [this] { tellIfCalm(); });
    });
}

void ProgressNotice::tell() {
    if (error_.isOpen()) {
        return;
    }
    for (const StorageTrouble trouble : storage_.troubles()) {
        if (told_.insert(trouble).second) {
            error_.show(noticeOf(trouble));
            return;
        }
    }
}

/// In a level, or between two screens, it waits for the next screen.
void ProgressNotice::tellIfCalm() {
    if (switcher_.gameLocation() != GameLocation::Level && !switcher_.isLoading()) {
        tell();
    }
}

} // namespace lumora
