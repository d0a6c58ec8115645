#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// "$1,299.50", or in Russian "1299,50 $" and "12 990,00 $". Nothing for a currency whose sign is not known
/// here.
[[nodiscard]] std::optional<std::string> formatCurrency(double amount, std::string_view currency,
                                                        std::string_view language);

} // namespace lumora
