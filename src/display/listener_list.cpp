/*
 * Keeps listeners in the order they were added; an entry whose owner watch has ended or been
 * emptied counts as gone, and the next `add` sweeps it out.
 */
#include "display/listener_list.hpp"

namespace lumora {

Connection ListenerList::add(Key key, const Lifetime& owner, Call call, bool once) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.alive(); });
    const auto entry = std::make_shared<Entry>(Entry{key, owner.watch(), std::move(call), once});
    entries_.push_back(entry);
    return Connection(std::shared_ptr<Lifetime::Watch>(entry, &entry->owner));
}

void ListenerList::call(Key key, const void* event, EventFlow& flow) const {
    // Listeners may add or remove others while they run, so the loop walks a copy whose shared
    // pointers keep the entries alive.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : entries_) {
        if (entry->key == key) {
            snapshot.push_back(entry);
        }
    }
    for (const auto& entry : snapshot) {
        if (!entry->owner.alive()) {
            continue;
        }
        // Emptied before the call, so the same event raised inside the listener does not run it
        // again.
        if (entry->once) {
            entry->owner = {};
        }
        entry->call(event, flow);
    }
}

bool ListenerList::has(Key key) const {
    for (const auto& entry : entries_) {
        if (entry->key == key && entry->owner.alive()) {
            return true;
        }
    }
    return false;
}

void ListenerList::clear() {
    for (const auto& entry : entries_) {
        entry->owner = {};
    }
    entries_.clear();
}

} // namespace lumora
