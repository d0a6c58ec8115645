#include "platform/storage/storage.hpp"

#include <fmt/core.h>

namespace lumora {

void Storage::setAside(std::string_view name) {
    const auto text = read(name);
    for (int copy = 1; text; ++copy) {
        std::string spare = fmt::format("{}.unreadable-{}", name, copy);
        const auto kept = read(spare);
        if (!kept) {
            flush(std::move(spare), *text, Durability::Synced);
        }
        if (!kept || kept == text) {
            return;
        }
    }
}

std::size_t Storage::totalSize(const std::vector<StoreText>& stores) {
    std::size_t size = 0;
    for (const auto& store : stores) {
        size += store.json.size();
    }
    return size;
}

} // namespace lumora
