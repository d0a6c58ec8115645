/*
 * Finds the pictures, clips and sounds that the game's sources ask for, by reading the sources as
 * text. `askedNames` first builds a table of the catalogue's constants, then walks the files under
 * src/, cuts each into words with `wordsOf`, and lets `readWord` turn a word into names: through
 * `FAMILIES` for names built at run time, else as a quoted name or a constant. `ask` adds the
 * kind, and the groups that are loaded where the file's code runs.
 */
#include "asked_names.hpp"

#include "platform/files.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "resources/particles/particle_assets.hpp"
#include "support/paths.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace lumora::test {
namespace {

using namespace assets;

/// The screen on which the code under a path runs. All other code may run on any.
struct Place {
    std::string_view path;
    AssetGroup group;
};

// Paths are matched as prefixes, so `flow/map/bonus_map` takes in files whose names merely begin
// that way.
constexpr Place PLACES[] = {
    {"flow/menu/", ASSETS_MENU},      {"flow/map/bonus_map", ASSETS_MAP_BONUS}, {"level/view/", ASSETS_LEVEL},
    {"flow/tutorial/", ASSETS_LEVEL}, {"dialogs/help/", ASSETS_LEVEL},
};

/// A word of the code that stands for names which are put together at run time.
struct Family {
    std::string_view word;
    std::string_view patterns;
    /// For the members that come with one map or one level, and not with its screen.
    std::optional<AssetGroup> group;
};

// A word may have several rows, each with a group of its own. Braces in `word` belong to a format
// string of the code and are compared as they stand; those in `patterns` are spelled out. Where a
// list runs over two literals, the space at the end of the first keeps the neighbouring names
// apart.
constexpr Family FAMILIES[] = {
    // What the makers of `ImageFactory` ask for by themselves.
    {"gemImage", GEM_FALLBACK},
    {"uiImage", UI_FALLBACK},
    {"menuBackTexture", MENU_BACK},
    {"gemImageScore", "font_1_{0..9}"},
    {"levelBackImage", "level_back{0..5}", ASSETS_LEVEL_BACKGROUNDS},
    {"mapBackImage", "map_back{0..7}", ASSETS_MAP_MAIN0},
    {"mapBackImage", "map_back{8..15}", ASSETS_MAP_MAIN1},
    {"mapBackImage", "map_bonus_back{0..1}", ASSETS_MAP_BONUS},
    {"cutsceneTexture", "cutscene1_{0..3} cutscene{2..3}_{0..2}", ASSETS_LEVEL_CUTSCENES},

    {"GEMS_PREFIX",
     "gem_{1..7} gem_{10,20,35,50,60,90,160,161} gem_{3,4,7,8,10}{0..2} gem_{95..97} gem_{175..178}"},
    {"OVER_PREFIX", "over_{13..15} over_{20..22}"},
    {"BLOCKERS_PREFIX", "block_{0..1}_{12,13}{0..4}", ASSETS_LEVEL_BLOCKERS},
    {"FIELD_TRIM_SUFFIX", "{angle_in,angle_out,border}_32_trim"},
    {"LEVEL_MODE_ICON_PREFIX",
     "level_mode_icon{0,1,2,3,4,5,10} level_mode_icon4_fast level_mode_icon7_{1..3} "
     "level_mode_icon6_{1..7} level_mode_icon9_{0..2}_{0..4}"},
    {"UI_FONTIMAGE0_PREFIX", "font_0_{0..9}"},
    {"FONT2_TEXTURES_PREFIX", "font_2_{0..9} font_2_exc"},
    {"DIALOG_TEXTINFO_PREFIX", "dialog_text_border_{blue,green,red}"},
    {"DIALOG_SIGNS", "dialogs_sign_{success,failed}"},
    {"boosterIcon", "booster_0 booster_{2..15} booster_gold_{0..5}"},

    {"fx_gempart", "fx_gempart{0..1}"},
    {"fx_lavapart", "fx_lavapart{0..1}"},
    {"fx_icepart", "fx_icepart{0..1}"},
    {"fx_woodpart", "fx_woodpart{0..1}"},
    {"fx_cagepart", "fx_cagepart{0..1}"},
    {"fx_branchpart", "fx_branchpart{0..1}"},
    {"fx_block_{}_{}_", "fx_block_{a,b}_{0..1}_{0..1}", ASSETS_LEVEL_BLOCKERS},

    {"AnimHelp", "AnimHelp{0..14}"},
    {"AnimPlatform{}{}", "AnimPlatform{Horizontal,Vertical}{,Backward}"},
    {"AnimBoss{}_{}{}", "AnimBoss{0..2}_{0..4}{,a,b,c}", ASSETS_LEVEL_BOSSES},

    {"SOUND_DROP_PREFIX", "sfx_drop_{1..7}"},
    {"SOUND_COMBO_DESTRUCT_PREFIX", "sfx_combo_destruct_{1..7}"},
    {"SOUND_BOSS_PUNCH_PREFIX", "sfx_boss_punch_{1..3}"},
    {"SOUND_FLASH_SHORT_PREFIX", "sfx_flash_short_{1..3}"},
    {"SOUND_DIALOG_STAR_PREFIX", "sfx_dialog_star{0..2}"},
};

using Constants = std::map<std::string, std::string, std::less<>>;

std::string source(const std::filesystem::path& file) {
    // `value()` makes an unreadable file fail here instead of passing for one without names.
    return readFile(sourceDir() / "src" / file).value();
}

/// The identifiers of the code, in their order, and its quoted texts with the opening quote.
std::vector<std::string> wordsOf(std::string_view code) {
    const auto inIdentifier = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    std::vector<std::string> words;
    for (const std::string_view line : split(code, '\n')) {
        // The test for `//` is made only where a word could begin, so slashes inside a quoted text
        // do not end the line. The code `icon(row, "fx_a"); // x` gives icon, row and "fx_a with
        // its opening quote.
        for (std::size_t at = 0; at < line.size() && !line.substr(at).starts_with("//");) {
            std::size_t end = at;
            if (line[at] == '"') {
                end = std::min(line.find('"', at + 1), line.size());
            } else {
                end = std::find_if_not(line.begin() + at, line.end(), inIdentifier) - line.begin();
            }
            if (end > at) {
                words.emplace_back(line.substr(at, end - at));
            }
            // Behind an identifier the search goes on at once, since a quote may follow directly;
            // after a quoted text it steps over the closing quote, and elsewhere over one other
            // character.
            at = end > at && line[at] != '"' ? end : end + 1;
        }
    }
    return words;
}

/// The catalogue's names, and the pictures of the particle presets, by the constants that stand for them.
Constants readConstants() {
    Constants constants;
    const auto words = wordsOf(source("resources/catalogue/texture_names.hpp") +
                               source("resources/catalogue/sound_names.hpp"));
    // Neither `=` nor `::` is a word, so a definition with a literal leaves three words in a row:
    // string_view, the constant's name and the text.
    for (std::size_t at = 0; at + 2 < words.size(); ++at) {
        if (words[at] == "string_view" && words[at + 2].starts_with('"')) {
            constants[words[at + 1]] = words[at + 2].substr(1);
        }
    }
    const auto presets = wordsOf(source("resources/particles/particle_assets.hpp"));
    // From here the enumerators are paired with the ids 0, 1, 2 and so on by place alone. They
    // must stand in the order of their values, and any other word among them would shift all that
    // follow.
    auto preset = std::ranges::find(presets, "GEM_DELETE_PARTS");
    for (int id = 0; id <= ParticleAssets::GEM_SPREAD_WATER2; ++id) {
        constants[*preset++] = ParticleAssets::data(static_cast<ParticleAssets::Id>(id)).file;
    }
    return constants;
}

AskedName ask(std::string name, const std::string& file, std::optional<AssetGroup> ownGroup = {}) {
    AskedName asked{.name = std::move(name), .file = file};
    if (asked.name.starts_with("Anim")) {
        asked.kind = AskedName::Kind::Clip;
    } else if (asked.name.starts_with("sfx_") || asked.name.starts_with("mfx_")) {
        asked.kind = AskedName::Kind::Sound;
    }
    // A file outside these places, asking for a name without a group of its own, leaves the list
    // empty: such a name must be in a permanent group.
    for (const Place& place : PLACES) {
        if (file.starts_with(place.path)) {
            asked.groups.push_back(place.group);
        }
    }
    if (ownGroup) {
        asked.groups.push_back(*ownGroup);
    }
    return asked;
}

void readWord(std::string_view word, const std::string& file, const Constants& constants,
              std::vector<AskedName>& found) {
    const bool quoted = word.starts_with('"');
    word.remove_prefix(quoted ? 1 : 0);

    const std::size_t before = found.size();
    for (const Family& family : FAMILIES) {
        if (family.word == word) {
            for (std::string& name : spellOut(family.patterns)) {
                found.push_back(ask(std::move(name), file, family.group));
            }
        }
    }
    // A prefix that has no family is taken for a whole name, and so is found missing.
    if (found.size() > before) {
        return;
    }
    // Other quoted texts, such as messages and paths, are no names and fall through. Constants are
    // looked up by identifiers only.
    if (quoted && (word.starts_with("Anim") || word.starts_with("fx_") || word.starts_with("sfx_"))) {
        found.push_back(ask(std::string(word), file));
    } else if (const auto constant = constants.find(word); !quoted && constant != constants.end()) {
        found.push_back(ask(constant->second, file));
    }
}

std::vector<std::string> choicesOf(std::string_view inBraces) {
    std::vector<std::string> choices;
    // The two dots alone decide, so one pair of braces holds either a range or a list. The range
    // 8..15 gives eight numbers, both ends included; a first number above the last gives none.
    if (const auto dots = inBraces.find(".."); dots != std::string_view::npos) {
        const int last = parseInt(inBraces.substr(dots + 2)).value();
        for (int number = parseInt(inBraces.substr(0, dots)).value(); number <= last; ++number) {
            choices.push_back(std::to_string(number));
        }
    } else {
        for (const std::string_view choice : split(inBraces, ',')) {
            choices.emplace_back(choice);
        }
    }
    return choices;
}

// Replaces the first pair of braces by each choice and calls itself for the rest, so the leftmost
// choice changes slowest: "a{1,2}_{x,y}" gives a1_x, a1_y, a2_x and a2_y. Braces cannot be nested,
// for the first closing one is taken.
void spellOut(const std::string& pattern, std::vector<std::string>& names) {
    const auto open = pattern.find('{');
    if (open == std::string::npos) {
        names.push_back(pattern);
        return;
    }
    const auto close = pattern.find('}');
    for (const std::string& choice : choicesOf(pattern.substr(open + 1, close - open - 1))) {
        spellOut(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
    }
}

} // namespace

std::vector<AskedName> askedNames() {
    const Constants constants = readConstants();
    const std::filesystem::path root = sourceDir() / "src";
    std::vector<AskedName> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().lexically_relative(root).string();
        // That folder defines the names, and asks only on behalf of others.
        if (!entry.is_regular_file() || file.starts_with("resources/")) {
            continue;
        }
        const auto words = wordsOf(source(file));
        // The set asks for each word once a file. The same name from another file stays, since
        // that file may run on another screen with other groups.
        for (const std::string& word : std::set(words.begin(), words.end())) {
            readWord(word, file, constants, found);
        }
    }
    return found;
}

std::vector<std::string> spellOut(std::string_view patterns) {
    std::vector<std::string> names;
    for (const std::string_view pattern : split(patterns, ' ')) {
        spellOut(std::string(pattern), names);
    }
    return names;
}

} // namespace lumora::test
