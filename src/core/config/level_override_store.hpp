#pragma once

#include "core/level_id.hpp"
#include "core/storage/named_store.hpp"
#include "platform/signal.hpp"

#include <map>

namespace lumora {

/// By level, the fields that replace those of its definition: the text of a JSON object of numbers and
/// arrays. Only the catalogue knows what the fields mean, so it is the one to read and check them.
using LevelOverrides = std::map<LevelId, std::string>;

/// The newest levels document from the server, with which the operators retune levels between releases.
class LevelOverrideStore {
public:
    static constexpr std::string_view SHARED_LEVELSDATA_VERSION = "LEVELS_1.0";

    LevelOverrideStore(Storage& storage, const CorePorts& ports);

    /// Writes an empty store on the first run.
    void initLevels();

    /// Offers a document, which is kept if it is newer than the stored one. False when it is not XML.
    bool setLevelsData(std::string xml);
    [[nodiscard]] const LevelOverrides& getLevelsDataObject() const { return levels_; }
    /// The larger of the shipped levels' version and the stored document's.
    [[nodiscard]] std::uint32_t getLevelsDataVersion(bool isMainLevels = true) const;

    /// After every document that was offered, kept or not. Overrides apply only from then on.
    Signal<> levelsUpdated;

private:
    void levelsFlush();

    NamedStore store_;
    const CorePorts& ports_;
    bool stored_ = false;
    std::string dataXml_;
    int version_ = 0;
    LevelOverrides levels_;
};

} // namespace lumora
