#include "mobile/support_mail.hpp"

#include "platform/log.hpp"
#include "platform/text/strings.hpp"

namespace lumora {
namespace {

struct Problem {
    std::string_view entry;
    std::string_view prompt;
};

constexpr std::size_t NO_PROBLEM_CHOSEN = 0;
constexpr Problem PROBLEMS[] = {
    {"Select your problem", "Please describe your issue"},
    {"Purchases",
     "Please describe the problem below. If you haven't received purchased items, please include "
     "the Transaction ID of your purchase. It's available on {payments}.\nTransaction ID:"},
    {"Gameplay / Progress",
     "Please describe the problem below. Include the number of the level where you have the problem."},
    {"Technical problem",
     "Please describe the problem below. If possible, include a screenshot of the problem."},
};

constexpr std::string_view REPORT_HEADING =
    "\n\n\n\n\n\n----------------------------------\n"
    "The information below will help us review your issue. Please do not delete it.\n";

} // namespace

SupportMail::SupportMail(const Services& services, const PlatformConfig& config,
                         const MobileSettings& settings)
    : services_(services), config_(config), settings_(settings) {
    services.composer.finished.connect(
        lifetime_, [this](const std::string& outcome) { services_.log.info("Support mail: {}", outcome); });
}

void SupportMail::sendSupportEmail(Lines data) {
    if (!services_.composer.canSendMail()) {
        return;
    }
    Picker picker{.title = "Send Email"};
    for (const auto& problem : PROBLEMS) {
        picker.entries.emplace_back(problem.entry);
    }
    services_.dialogs.pick(
        lifetime_, picker, [this, data = std::move(data)](std::optional<std::size_t> entry) {
            if (entry == NO_PROBLEM_CHOSEN) {
                services_.dialogs.showAlert("", "No problem selected, no support email will be sent.");
            } else if (entry) {
                compose(*entry, data);
            }
        });
}

void SupportMail::compose(std::size_t problem, const Lines& data) {
    const auto& [entry, prompt] = PROBLEMS[problem];
    services_.composer.compose(
        {.to = settings_.supportAddress,
         .subject = fmt::format("Support request {} - {}", config_.gameid, entry),
         .body = replaceAll(prompt, "{payments}", settings_.paymentsUrl) + report(data)});
}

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
