/*
 * Shared parts of every storage: keeping unreadable texts under spare names, announcing each kind
 * of trouble once, and adding up sizes.
 */
#include "platform/storage/storage.hpp"

#include <fmt/core.h>

namespace lumora {

void Storage::setAside(std::string_view name) {
    const auto text = read(name);
    if (text) {
        report(StorageTrouble::SetAside);
    }
    for (int copy = 1; text; ++copy) {
        std::string spare = fmt::format("{}.unreadable-{}", name, copy);
        const auto kept = read(spare);
        if (!kept) {
            flush(std::move(spare), *text, Durability::Synced);
        }
        // One flush is tried, whether or not it succeeds. A spare that already holds this very
        // text also ends the search, so repeated starts do not pile up copies; one with another
        // text leads to the next number.
        if (!kept || kept == text) {
            return;
        }
    }
}

void Storage::report(StorageTrouble trouble) {
    if (troubles_.insert(trouble).second) {
        troubled.emit(trouble);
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
