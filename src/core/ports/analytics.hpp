#pragma once

#include "core/typed_id.hpp"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumora {

/// A text of an analytics event. Whole numbers, ids and truth values convert to the way they are written.
class AnalyticsText {
public:
    AnalyticsText() = default;
    AnalyticsText(std::convertible_to<std::string_view> auto&& text) : text_(std::string_view(text)) {}
    AnalyticsText(std::integral auto number) : text_(std::to_string(number)) {}
    template <typename Kind>
    AnalyticsText(TypedId<Kind> id) : AnalyticsText(id.value()) {}
    AnalyticsText(bool truth) : text_(truth ? "true" : "false") {}
    AnalyticsText(std::floating_point auto) = delete;

    [[nodiscard]] const std::string& str() const { return text_; }
    bool operator==(const AnalyticsText&) const = default;

private:
    std::string text_;
};

/// A number that an event does not carry, which is not the same as 0.
inline constexpr std::nullopt_t ABSENT = std::nullopt;

using AnalyticsNumbers = std::array<std::optional<double>, 4>;
using AnalyticsTexts = std::array<AnalyticsText, 4>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsNumbers numbers;
    AnalyticsTexts texts;

    bool operator==(const AnalyticsEvent&) const = default;
};

enum class VersionType { Application, Configuration, Products, Levels };

/// Where every part of the game reports what happens. An event is a name, up to four numbers and up to four
/// texts:
///
///     analytics.event("MAP_SHOW");
///     analytics.event("FREE_BONUS", {id, quantity, ABSENT, days}, {title});
///     analytics.warning({"SaveManager", "DBInit", "timeout"});
class Analytics {
public:
    virtual ~Analytics() = default;

    void event(std::string_view name, const AnalyticsNumbers& numbers = {}, AnalyticsTexts texts = {}) {
        report({std::string(name), numbers, std::move(texts)});
    }

    /// The texts of these three are the reporting class, the step, the reason and a detail.
    void error(AnalyticsTexts texts, const AnalyticsNumbers& numbers = {}) {
        event("ERROR", numbers, std::move(texts));
    }
    void warning(AnalyticsTexts texts, const AnalyticsNumbers& numbers = {}) {
        event("WARNING", numbers, std::move(texts));
    }
    void attention(AnalyticsTexts texts, const AnalyticsNumbers& numbers = {}) {
        event("ATTENTION", numbers, std::move(texts));
    }

    /// Starts the first session; events before it are dropped.
    virtual void init(std::uint32_t appVersion) = 0;
    /// A session lasts from an activation to the next deactivation.
    virtual void start() = 0;
    virtual void end() = 0;
    virtual void updateVersion(VersionType type, std::uint32_t value) = 0;
    [[nodiscard]] virtual int daysFromInstall() const = 0;

protected:
    virtual void report(AnalyticsEvent event) = 0;
};

} // namespace lumora
