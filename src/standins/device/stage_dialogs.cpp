/*
 * Shows alerts and pickers one at a time. Both kinds wait in one queue with one form of answer,
 * the selected entry or nothing. showNext builds a Sheet for the request at the front, and a tap
 * or dismiss leads to finish, which removes the sheet, brings up the next and only then answers.
 */
#include "standins/device/stage_dialogs.hpp"

#include "display/stage.hpp"

namespace lumora {
namespace {

constexpr double FONT_POLL_MS = 100;

} // namespace

void StageDialogs::ask(const Lifetime& owner, Alert alert, AlertAnswer answer) {
    // An alert has no entries, so affirming it yields entry 0 and declining it yields nothing;
    // only has_value counts.
    queue_.push_back(
        {std::move(alert), owner.guard([answer = std::move(answer)](std::optional<std::size_t> entry) {
             answer(entry.has_value());
         })});
    showNext();
}

void StageDialogs::pick(const Lifetime& owner, Picker picker, PickerAnswer answer) {
    queue_.push_back({std::move(picker), owner.guard(std::move(answer))});
    showNext();
}

bool StageDialogs::dismiss() {
    if (!shown_) {
        return false;
    }
    const auto* alert = std::get_if<Alert>(&queue_.front().content);
    // An alert with a single button offers no way to decline, so dismissing it counts as
    // affirming; an alert with two buttons or a picker is declined.
    finish(alert != nullptr && alert->negative.empty());
    return true;
}

void StageDialogs::showNext() {
    if (shown_ || queue_.empty()) {
        return;
    }
    if (!skin_.font()) {
        fontWait_.after(FONT_POLL_MS, [this] { showNext(); });
        return;
    }
    stage_.pointerCancel();
    shown_ =
        std::visit([this](const auto& content) -> Sheet& { return build(content); }, queue_.front().content);
}

Sheet& StageDialogs::build(const Alert& alert) {
    auto& sheet = addSheet("Alert", alert.title, alert.gloss.title);
    sheet.addMessage(alert.message, alert.gloss.message);
    sheet.addButtons(alert.affirmative.empty() ? skin_.texts.ok : alert.affirmative, alert.negative);
    return sheet;
}

Sheet& StageDialogs::build(const Picker& picker) {
    auto& sheet = addSheet("Picker", picker.title, picker.gloss.title);
    sheet.addEntries(picker.entries, picker.gloss.entries);
    sheet.addButtons(skin_.texts.ok, skin_.texts.cancel);
    return sheet;
}

Sheet& StageDialogs::addSheet(std::string_view name, std::string_view title, std::string_view gloss) {
    auto& sheet = stage_.topLayer().add<Sheet>(
        name, stage_.size(), Sheet::Fonts{skin_.font(), skin_.plainFont ? skin_.plainFont() : nullptr});
    sheet.addTitle(title, gloss);
    sheet.answered.connect(sheet.lifetime(), [this](bool affirmed) { finish(affirmed); });
    // Or an advert that opens later would cover it.
    sheet.on<EnterFrame>([&sheet] { sheet.bringToFront(); });
    return sheet;
}

void StageDialogs::finish(bool affirmed) {
    const auto entry = affirmed ? std::optional(shown_->selectedEntry()) : std::nullopt;
    // Moved out because pop_front destroys the request. The sheet must go before showNext, which
    // does nothing while one is up, and a dialog asked for within the answer queues behind those
    // already waiting.
    const auto answer = std::move(queue_.front().answer);
    queue_.pop_front();
    shown_.remove();
    showNext();
    answer(entry);
}

} // namespace lumora
