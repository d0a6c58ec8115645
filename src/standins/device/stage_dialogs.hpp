#pragma once

#include "display/handle.hpp"
#include "platform/device/native_dialogs.hpp"
#include "platform/timer.hpp"
#include "standins/device/sheet.hpp"
#include "standins/device/stand_in_skin.hpp"

#include <deque>
#include <variant>

namespace lumora {

/// Draws the device's alerts and pickers in the stage's top layer, as nodes named "Alert" and "Picker".
class StageDialogs final : public NativeDialogs {
public:
    StageDialogs(Stage& stage, const StandInSkin& skin, Scheduler& scheduler)
        : stage_(stage), skin_(skin), fontWait_(scheduler) {}
    ~StageDialogs() override { shown_.remove(); }

    void ask(const Lifetime& owner, Alert alert, AlertAnswer answer) override;
    void pick(const Lifetime& owner, Picker picker, PickerAnswer answer) override;

    /// For the back key: declines the dialog that is up. False when there is none.
    bool dismiss();

private:
    struct Request {
        std::variant<Alert, Picker> content;
        /// Given the selected entry if the dialog was affirmed.
        PickerAnswer answer;
    };

    void showNext();
    Sheet& build(const Alert& alert);
    Sheet& build(const Picker& picker);
    Sheet& addSheet(std::string_view name, std::string_view title, std::string_view gloss);
    void finish(bool affirmed);

    Stage& stage_;
    const StandInSkin& skin_;
    /// The first is the one that is shown.
    std::deque<Request> queue_;
    Handle<Sheet> shown_;
    Timer fontWait_;
};

} // namespace lumora
