#pragma once

#include "platform/lifetime.hpp"
#include "resources/loading/asset_table.hpp"

#include <functional>

namespace lumora {

class AssetStore;
struct LevelData;

/// Decides what is in the store. Groups are queued and released at any time, but nothing is read or freed
/// until a load begins, so what two screens share survives the change between them. The budget is kept by
/// estimates and never refuses a load: it only says how much of what was released has to go. What is
/// released and not asked for again by the time a load begins lets go of its pixels all the same, as the
/// screen that showed it has gone: it still counts, and goes, as the budget says, and a later load that asks
/// for it reads it again.
class AssetGroups {
public:
    /// Kilobytes.
    static constexpr int MEMORY_MAX = 32768;

    AssetGroups(AssetStore& store, bool highDefinition);

    void load(AssetGroup group);
    void unload(AssetGroup group);
    /// `ASSETS_LEVEL`, with the background, story, guardians and blockers of that level. Of the guardians'
    /// sheet, only the regions that `guardian` names (`guardianPictures`) are cut out as it is read. A sheet
    /// that is still loaded, cut for another guardian, is not read again: it shows the others from its file.
    void load(const LevelData& level, const std::vector<std::string>& guardian = {});
    void unload(const LevelData& level);

    /// Makes room, says so, and hands what is queued to the store.
    void beginLoading();
    /// Whether the store is still at work, and whether a file has failed since the load began.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool anyFailed() const { return anyFailed_; }

    /// Evicts everything that is released, whatever the budget.
    void freeMemory();
    [[nodiscard]] int currentMemory() const;

private:
    enum class Residence { Absent, Queued, Loaded };

    struct Slot {
        AssetEntry entry;
        Residence residence = Residence::Absent;
        bool released = false;
        /// Loaded and released, with its pixels let go of.
        bool dropped = false;
    };

    using Choice = std::function<bool(const AssetEntry&)>;

    void claim(const Choice& chosen);
    void release(const Choice& chosen);
    void evict(int memory);
    void dropReleased();
    void forget(const AssetFile& file);

    AssetStore& store_;
    std::vector<Slot> slots_;
    bool anyFailed_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
