/*
 * Loads the level files of two folders into one map, main levels under positive ids and bonus
 * levels under negative ones. Adding a level parses its record and keeps the text, which
 * `definition` parses in full at each call. The totals and the order of the ids rest on those
 * signs.
 */
#include "levels/level_set.hpp"

#include "levels/format/sections.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <filesystem>

namespace lumora {

namespace {

constexpr int MAX_NUMBER = 99999;

std::string readText(const std::string& path) {
    auto text = readFile(path);
    if (!text) {
        throw LevelFileError(path + ": cannot be read");
    }
    return std::move(*text);
}

// Cuts the text at its first line break, so whatever follows the first line is ignored.
int readNumber(const std::string& path, std::string_view text, int min) {
    const level_format::Line place{.file = path, .number = 1};
    return place.whole(text.substr(0, text.find_first_of("\r\n")), min, MAX_NUMBER);
}

} // namespace

LevelSet LevelSet::load(const std::string& folder) {
    LevelSet set;
    set.loadFolder(folder + "/main", 1);
    set.loadFolder(folder + "/bonus", -1);
    const std::string versionFile = folder + "/bonus/version";
    set.setBonusVersion(readNumber(versionFile, readText(versionFile), 0));
    return set;
}

void LevelSet::loadFolder(const std::string& folder, int sign) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".level") {
            const std::string path = entry.path().string();
            // 12.level becomes 12 under main and -12 under bonus.
            add(LevelId{sign * readNumber(path, entry.path().stem().string(), 1)}, readText(path), path);
        }
    }
    // A folder that cannot be opened gives the loop no pass, and only here turns into an
    // exception.
    if (error) {
        throw LevelFileError(folder + ": " + error.message());
    }
}

void LevelSet::add(LevelId id, std::string text, std::string name) {
    // Parsing comes before the moves because it needs the text; if it throws, the map is
    // unchanged.
    LevelData data = parseLevelData(text, name);
    files_.insert_or_assign(id, File{std::move(name), std::move(text), std::move(data)});
}

std::vector<LevelId> LevelSet::ids() const {
    std::vector<LevelId> ids;
    ids.reserve(files_.size());
    for (const auto& [id, file] : files_) {
        ids.push_back(id);
    }
    // The map runs -2, -1, 1, 2; this gives 1, 2, -1, -2.
    std::ranges::sort(ids, {}, [](LevelId id) { return std::pair(isBonusLevel(id), std::abs(id.value())); });
    return ids;
}

// The highest id, not a count: levels 1, 2 and 5 give 5. With bonus levels alone the last id is
// negative, which gives 0.
int LevelSet::mainTotal() const {
    return files_.empty() ? 0 : std::max(0, files_.rbegin()->first.value());
}

int LevelSet::bonusTotal() const {
    return files_.empty() ? 0 : std::max(0, -files_.begin()->first.value());
}

LevelDefinition LevelSet::definition(LevelId id) const {
    const File& file = files_.at(id);
    return parseLevel(file.text, file.name);
}

} // namespace lumora
