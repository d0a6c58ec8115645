/*
 * Tracks a slot for each entry of the asset table and turns requests by group or by level into
 * reads and removals. Loading only marks slots as queued and unloading only marks them as
 * released; `beginLoading` acts on both, making room before it hands files to the store. What
 * counts against the budget is the residence of the slots plus the registered textures. A failure
 * reported by the store comes back through `forget`, so that the slot can be asked for again.
 */
#include "resources/loading/asset_groups.hpp"

#include "levels/level_data.hpp"
#include "resources/loading/asset_store.hpp"

#include <algorithm>
#include <functional>
#include <limits>

namespace lumora {
namespace {

using namespace assets;

/// A level brings one story: the one before it, or else the one after it.
std::optional<int> storyOf(const LevelData& level) {
    constexpr int LAST_STORY = 3;
    // A number outside 1 to 3 gives way to the end story: 0 before and 2 after gives 2.
    const bool opensWithOne = level.cutscene > 0 && level.cutscene <= LAST_STORY;
    return opensWithOne ? level.cutscene : level.cutsceneEnd;
}

bool needs(const LevelData& level, const AssetEntry& entry) {
    switch (entry.group) {
    case ASSETS_LEVEL: return true;
    case ASSETS_LEVEL_BACKGROUNDS: return entry.index == level.episode;
    case ASSETS_LEVEL_BOSSES: return entry.index == level.bossType;
    case ASSETS_LEVEL_CUTSCENES: return entry.index == storyOf(level);
    // Index 0 stands for the first blockers' sheet and any other index for the second, as the
    // table numbers them.
    case ASSETS_LEVEL_BLOCKERS: return entry.index == 0 ? level.useBlockersA : level.useBlockersB;
    default: return false;
    }
}

} // namespace

AssetGroups::AssetGroups(AssetStore& store, bool highDefinition) : store_(store) {
    for (AssetEntry& entry : assetTable(highDefinition)) {
        slots_.push_back({std::move(entry)});
    }
    store_.failed.connect(lifetime_, [this](const AssetFile& file) { forget(file); });
}

void AssetGroups::load(AssetGroup group) {
    claim([group](const AssetEntry& entry) { return entry.group == group; });
}

void AssetGroups::unload(AssetGroup group) {
    release([group](const AssetEntry& entry) { return entry.group == group; });
}

void AssetGroups::load(const LevelData& level, const std::vector<std::string>& guardian) {
    // Set before the claim, since the store gets a copy of the file entry when the load begins. A
    // sheet that is already loaded is not affected by the new names.
    for (Slot& slot : slots_) {
        if (slot.entry.group == ASSETS_LEVEL_BOSSES && needs(level, slot.entry)) {
            slot.entry.file.kept = guardian;
        }
    }
    claim([&level](const AssetEntry& entry) { return needs(level, entry); });
}

void AssetGroups::unload(const LevelData& level) {
    release([&level](const AssetEntry& entry) { return needs(level, entry); });
}

void AssetGroups::beginLoading() {
    anyFailed_ = false;
    std::vector<Slot*> arriving;
    for (Slot& slot : slots_) {
        // Marked as loaded before anything is read, so that the arrivals count in `currentMemory`
        // below and room is made for them too.
        if (slot.residence == Residence::Queued) {
            slot.residence = Residence::Loaded;
            arriving.push_back(&slot);
        }
    }
    // With 36192 kilobytes counted, 3424 must go, and one released slot of 6192 is enough. Below
    // the budget the figure is negative and nothing is evicted.
    evict(currentMemory() - MEMORY_MAX);
    dropReleased();
    store_.madeRoom.emit();
    // Each picture is held twice while the driver copies it: the fewer there are beside the largest then, the
    // lower the peak.
    std::ranges::stable_sort(arriving, std::greater{},
                             [](const Slot* slot) { return slot->entry.countedMemory(); });
    for (const Slot* slot : arriving) {
        // A slot that was queued and then released before the load began may have been evicted
        // just above, and is then not read.
        if (slot->residence == Residence::Loaded) {
            store_.enqueue(slot->entry.file);
        }
    }
}

bool AssetGroups::busy() const {
    return !store_.idle();
}

void AssetGroups::freeMemory() {
    evict(std::numeric_limits<int>::max());
}

int AssetGroups::currentMemory() const {
    int memory = store_.textures().registeredMemory();
    for (const Slot& slot : slots_) {
        // Slots whose pixels were dropped are still in the loaded state, so they count here until
        // they are evicted.
        memory += slot.residence == Residence::Loaded ? slot.entry.countedMemory() : 0;
    }
    return memory;
}

void AssetGroups::claim(const Choice& chosen) {
    for (Slot& slot : slots_) {
        if (chosen(slot.entry)) {
            slot.released = false;
            // The order of the enumerators matters: the maximum lifts an absent slot to queued and
            // leaves a loaded one alone. A dropped slot has no pixels left, so it goes back to
            // queued and is read again.
            slot.residence = slot.dropped ? Residence::Queued : std::max(slot.residence, Residence::Queued);
            slot.dropped = false;
        }
    }
}

void AssetGroups::release(const Choice& chosen) {
    for (Slot& slot : slots_) {
        // This is the one place that sets `released`, so permanent entries are passed over by both
        // `evict` and `dropReleased`.
        if (chosen(slot.entry) && !slot.entry.permanent()) {
            slot.released = true;
        }
    }
}

void AssetGroups::evict(int memory) {
    // Goes through the slots in the table's order and stops once enough has been freed; the last
    // one may free more than was asked.
    for (auto slot = slots_.begin(); slot != slots_.end() && memory > 0; ++slot) {
        if (slot->released && slot->residence == Residence::Loaded) {
            slot->residence = Residence::Absent;
            slot->dropped = false;
            store_.textures().remove(slot->entry.file.name);
            memory -= slot->entry.countedMemory();
        }
    }
}

void AssetGroups::dropReleased() {
    for (Slot& slot : slots_) {
        // The flag keeps a slot from being removed again at each later load while it stays
        // released.
        if (slot.released && slot.residence == Residence::Loaded && !slot.dropped) {
            slot.dropped = true;
            store_.textures().remove(slot.entry.file.name);
        }
    }
}

void AssetGroups::forget(const AssetFile& file) {
    anyFailed_ = true;
    for (Slot& slot : slots_) {
        if (slot.entry.file.name == file.name) {
            // Absent again, so its estimate no longer counts and the next claim queues it anew.
            slot.residence = Residence::Absent;
        }
    }
}

} // namespace lumora
