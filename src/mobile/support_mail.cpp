/*
 * Drafts a support mail in two steps: a picker asks for the kind of problem, and the answer's
 * index then chooses the subject and prompt from one table. The mail's body is that prompt
 * followed by a report on the game and device. Nothing is asked when the device cannot send mail.
 */
#include "mobile/support_mail.hpp"

#include "platform/log.hpp"
#include "platform/text/strings.hpp"

namespace lumora {
namespace {

struct Problem {
    std::string_view entry;
    std::string_view prompt;
    /// The entry in Russian, shown beside the English, which the mail keeps.
    std::string_view russian;
};

constexpr std::size_t NO_PROBLEM_CHOSEN = 0;
// The picker's entries are added in this order and its answer is used as an index here, so the row
// at `NO_PROBLEM_CHOSEN` has to stay first.
constexpr Problem PROBLEMS[] = {
    {"Select your problem", "Please describe your issue", "Выберите тему"},
    {"Purchases",
     "Please describe the problem below. If you haven't received purchased items, please include "
     "the Transaction ID of your purchase. It's available on {payments}.\nTransaction ID:",
     "Покупки"},
    {"Gameplay / Progress",
     "Please describe the problem below. Include the number of the level where you have the problem.",
     "Игра и прогресс"},
    {"Technical problem",
     "Please describe the problem below. If possible, include a screenshot of the problem.",
     "Техническая проблема"},
};

constexpr std::string_view RUSSIAN_TITLE = "Письмо в поддержку";
constexpr std::string_view RUSSIAN_NO_PROBLEM = "Тема не выбрана, письмо не отправлено.";

constexpr std::string_view REPORT_HEADING =
    "\n\n\n\n\n\n----------------------------------\n"
    "The information below will help us review your issue. Please do not delete it.\n";

} // namespace

SupportMail::SupportMail(const Services& services, const PlatformConfig& config,
                         const MobileSettings& settings)
    : services_(services), config_(config), settings_(settings) {
    // The outcome goes to the log alone; no state here depends on it.
    services.composer.finished.connect(
        lifetime_, [this](const std::string& outcome) { services_.log.info("Support mail: {}", outcome); });
}

void SupportMail::sendSupportEmail(Lines data) {
    if (!services_.composer.canSendMail()) {
        return;
    }
    const bool russian = services_.device.language == "ru";
    Picker picker{.title = "Send Email"};
    for (const auto& problem : PROBLEMS) {
        picker.entries.emplace_back(problem.entry);
        if (russian) {
            picker.gloss.entries.emplace_back(problem.russian);
        }
    }
    if (russian) {
        picker.gloss.title = RUSSIAN_TITLE;
    }
    // The answer comes through a callback, so it owns `data` by move and takes `russian` by value
    // rather than refer to this call's locals.
    services_.dialogs.pick(
        lifetime_, picker, [this, russian, data = std::move(data)](std::optional<std::size_t> entry) {
            // An empty optional never equals 0, so a picker that gives no entry fails both tests,
            // and neither an alert nor a mail follows.
            if (entry == NO_PROBLEM_CHOSEN) {
                services_.dialogs.showAlert("", "No problem selected, no support email will be sent.",
                                            {.message = russian ? std::string(RUSSIAN_NO_PROBLEM) : ""});
            } else if (entry) {
                compose(*entry, data);
            }
        });
}

void SupportMail::compose(std::size_t problem, const Lines& data) {
    const Problem& chosen = PROBLEMS[problem];
    // `{payments}` stands in the Purchases prompt alone; the other prompts have nothing to
    // replace.
    services_.composer.compose(
        {.to = settings_.supportAddress,
         .subject = fmt::format("Support request {} - {}", config_.gameid, chosen.entry),
         .body = replaceAll(chosen.prompt, "{payments}", settings_.paymentsUrl) + report(data)});
}

// The caller's lines come after the fixed ones, each as `name: value` on a new line. A model or
// system that is not known is written as the text "null".
std::string SupportMail::report(const Lines& data) const {
    Lines lines = {{"Game", config_.gameid},
                   {"Game version", std::to_string(config_.version)},
                   {"Device", services_.device.getDeviceModel().value_or("null")},
                   {"OS", services_.device.getDeviceOS().value_or("null")},
                   {"Language", services_.device.language},
                   {"IAP", services_.store->payinguser ? "true" : "false"},
                   {"Product", "null"}};
    lines.insert(lines.end(), data.begin(), data.end());

    std::string text(REPORT_HEADING);
    for (const auto& [name, value] : lines) {
        text += fmt::format("\n{}: {}", name, value);
    }
    return text;
}

} // namespace lumora
