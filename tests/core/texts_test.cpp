/*
 * Checks the text lookup, the plural forms and number grouping, and then the game's own texts.
 * Small cases use SAMPLE, while the larger tests read strings.xml, config.xml and even the header
 * of text ids, so a change to those files can fail here. The fixture collects each missing-content
 * line of the log, which is how a lookup that fell back on another text is noticed. The style
 * tests gather the Russian texts, run each through the table of rules, and prove with faulty
 * samples that the rules do find something.
 */
#include "core/text/local.hpp"
#include "core/text/plural_form_manager.hpp"
#include "platform/files.hpp"
#include "platform/text/utf8.hpp"
#include "support/paths.hpp"
#include "support/test_save.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace lumora {
namespace {

// In a raw string \n stays a backslash and an n, which Local turns into a line break, as it turns
// two apostrophes into a double quote. The second gift entry replaces only the Russian text of the
// first; the English one stays.
constexpr std::string_view SAMPLE = R"(<strings>
    <string id="gift" en="%1 sent %2\n''%3''" ru="%1: %2"/>
    <string id="english" en="Only"/>
    <string id="blank" en="Something" ru=""/>
    <string id="day_0" en="day" ru="день"/><string id="day_1" en="days" ru="дня"/>
    <string id="day_2" en="days" ru=""/>
    <string id="gift" ru="%2 от %1"/>
</strings>)";

class Texts : public testing::Test {
protected:
    Texts() {
        log.written.connect(lifetime, [this](Log::Severity severity, const std::string& line) {
            // Other severities are ignored, so an empty list means just that no text was missing.
            if (severity == Log::Severity::MissingContent) {
                missing.push_back(line);
            }
        });
    }

    Log log;
    Lifetime lifetime;
    std::vector<std::string> missing;
};

TEST_F(Texts, OnlyTheFirstPreferenceChoosesRussian) {
    // Letter case and region do not matter. In the next line Russian comes second and is not
    // considered.
    EXPECT_EQ(Local(SAMPLE, {"RU-ru"}, log).language(), "ru");
    EXPECT_EQ(Local(SAMPLE, {"uk", "ru"}, log).language(), "en");
    EXPECT_EQ(Local(SAMPLE, {}, log).language(), "en");
}

TEST_F(Texts, ANameCannotAddAPlaceholder) {
    const Local local(SAMPLE, {"en"}, log);
    // The text is filled in one pass: the %2 that arrives as a name is not replaced by the second
    // argument. A placeholder without an argument, %3, stays as it is.
    EXPECT_EQ(local.text("gift", "%2", "a life"), "%2 sent a life\n\"%3\"");
}

TEST_F(Texts, FallBackOnEnglishAndThenOnTheId) {
    const Local local(SAMPLE, {"ru"}, log);
    EXPECT_EQ(local.text("gift", "Ани", "жизнь"), "жизнь от Ани");
    // An empty translation counts as given: it is returned as it is and not reported.
    EXPECT_EQ(local.text("blank"), "");
    // 5 takes form 2, whose Russian text is empty, so day_1 is used.
    EXPECT_EQ(local.textPlural("day", 5), "дня") << "an empty form gives way to the one before";
    EXPECT_TRUE(missing.empty());

    EXPECT_EQ(local.text("english"), "Only");
    // An unknown id is returned unchanged, without filling in its placeholder. This and the
    // English fallback above make the two reports.
    EXPECT_EQ(local.text("no %1", "such"), "no %1");
    EXPECT_EQ(missing.size(), 2U);
}

TEST_F(Texts, PluralForms) {
    // Russian goes by the last digits: form 0 for 1, form 1 for 2 to 4, form 2 for the rest and
    // for 11 to 14. So 21 gives 0, but 111 ends in 11 and gives 2. The sign is ignored, as -3
    // shows.
    const std::map<int, int> russian{{1, 0},  {2, 1},  {4, 1},  {5, 2},   {11, 2},  {12, 2}, {20, 2},
                                     {21, 0}, {22, 1}, {25, 2}, {101, 0}, {111, 2}, {-3, 1}, {0, 2}};
    for (const auto& [count, form] : russian) {
        EXPECT_EQ(pluralForm(count, "ru"), form) << count;
    }
    EXPECT_EQ(pluralForm(0, "en"), 0);
    EXPECT_EQ(pluralForm(21, "en"), 1);
}

/// The ids of string_ids.hpp that are whole, which are those without a comment on how to complete them.
std::vector<std::string> wholeIds() {
    std::istringstream header(readFile(test::sourceDir() / "src/core/text/string_ids.hpp").value());
    std::vector<std::string> ids;
    for (std::string line; std::getline(header, line);) {
        // A line with a trailing comment does not end in a quote and a semicolon, so ids that need
        // completing drop out here.
        if (line.ends_with("\";") && line.find("_plural") == std::string::npos) {
            const auto start = line.find('"') + 1;
            // Cuts off the closing quote and the semicolon, which are the 2: for A = "ab"; start
            // is 5, the length is 9, and 9 - 5 - 2 = 2 letters remain.
            ids.push_back(line.substr(start, line.size() - start - 2));
        }
    }
    return ids;
}

void lookUpNumberedIds(const Local& local) {
    using namespace strings;
    // Each prefix comes with its first and last number, both included. A text added at the end of
    // a family is looked up only once its range here is widened.
    const std::tuple<std::string_view, int, int> families[] = {
        {DEFAULT_USERS_PREF, 1, 3},  {LEVEL_SCORE_COMMENT, 0, 5},      {BUY_TITLEPREFIX, 0, 16},
        {BUY_INFOPREFIX, 0, 16},     {BUY_COMPLETE_HEADER, 0, 3},      {BUY_COMPLETE_MESSAGE, 0, 3},
        {ERROR_TITLEPREFIX, 0, 2},   {ERROR_INFOPREFIX, 0, 2},         {DIALOG_LOSSWITHBUY_TITLEPREFIX, 0, 4},
        {DAYTASKS_COLOR_PREF, 1, 7}, {DAYTASKS_BOOST_PREF, 1, 6},      {DAYTASKS_PROGRESS_PREF, 0, 4},
        {DAYTASKS_INFO, 0, 4},       {DIALOG_NOLIVES_TEXTPREFIX, 1, 2}};
    for (const auto& [prefix, first, last] : families) {
        for (int number = first; number <= last; ++number) {
            // An unknown id would come back as itself and pass this check; it is the list of
            // missing texts, compared at the end of the calling test, that reveals it.
            EXPECT_NE(local.text(id(prefix, number)), "");
        }
    }
}

TEST_F(Texts, TheGameHasEveryTextInBothLanguages) {
    for (const std::string language : {"en", "ru"}) {
        const Local local(test::dataFile("strings.xml"), {language}, log);
        const auto ids = wholeIds();
        // Stops the test if the header is no longer laid out as wholeIds() expects, since a loop
        // over no ids would pass.
        ASSERT_GT(ids.size(), 100U);
        for (const std::string& id : ids) {
            EXPECT_NE(local.text(id), "");
        }
        lookUpNumberedIds(local);
        for (const int mode : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
            // One count for each Russian plural form: 1 takes form 0, 3 takes form 1 and 25 takes
            // form 2.
            for (const int count : {1, 3, 25}) {
                const std::string lines = local.textStartInfo(strings::DIALOG_TASK, 0, mode, count) +
                                          local.textStartInfo(strings::DIALOG_TASK, 1, mode, count) +
                                          local.textLossWithInfo(strings::TASK_INFOPREFIX, mode, count);
                // A percent sign left over means a placeholder that got no value.
                EXPECT_EQ(lines.find('%'), std::string::npos) << lines;
            }
        }
    }
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // missing texts.
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(Texts, AGoalAgreesWithItsNumber) {
    const Local local(test::dataFile("strings.xml"), {"ru"}, log);
    // 22 takes form 1, 21 below takes form 0 and 12500 takes form 2. A no-break space ties each
    // number to its noun.
    EXPECT_EQ(local.textStartInfo(strings::DIALOG_TASK, 0, 3, 22), "Откройте все клетки за 22\u00A0хода!");
    EXPECT_EQ(local.textLossWithInfo(strings::TASK_INFOPREFIX, 1, 21), "Осталось разбить 21\u00A0льдинку.");
    EXPECT_EQ(local.textLossWithInfo(strings::TASK_INFOPREFIX, 0, 12500),
              "Осталось набрать 12\u202F500\u00A0очков.");
}

TEST_F(Texts, RussianSetsALargeNumberInGroupsOfThree) {
    const Local russian(test::dataFile("strings.xml"), {"ru"}, log);
    const Local english(test::dataFile("strings.xml"), {"en"}, log);
    // Grouping starts at five digits, so 9999 stays whole. The minus sign is not counted as a
    // digit and stands before the first group.
    const std::tuple<std::int64_t, std::string_view, std::string_view> numbers[] = {
        {0, "0", "0"},
        {9999, "9999", "9999"},
        {10000, "10\u202F000", "10000"},
        {1234567, "1\u202F234\u202F567", "1234567"},
        {-250000, "-250\u202F000", "-250000"},
    };
    for (const auto& [value, inRussian, inEnglish] : numbers) {
        EXPECT_EQ(russian.number(value), inRussian) << value;
        EXPECT_EQ(english.number(value), inEnglish) << value;
    }
}

bool isCyrillic(char32_t c) {
    // The whole Cyrillic block, because ё lies outside the run from а to я.
    return c >= U'\u0400' && c <= U'\u04FF';
}

bool isLatin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// The runs of letters of a text, in lower case; a "\n" between two words is not a letter.
std::vector<std::u32string> wordsOf(const std::string& text) {
    std::string lower = utf8::toLower(text);
    // In the files a line break is written as a backslash and an n. Left in place, that n would
    // join the next word and look like a Latin letter inside it.
    for (std::size_t at = lower.find("\\n"); at != std::string::npos; at = lower.find("\\n", at)) {
        lower.replace(at, 2, " ");
    }
    // Starts with one empty word so that back() is valid from the first letter. The last word may
    // stay empty, which matches none of the words or stems looked for.
    std::vector<std::u32string> words(1);
    for (const char32_t c : utf8::decode(lower)) {
        if (isCyrillic(c) || isLatin(c)) {
            words.back().push_back(c);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

bool hasWord(const std::string& text, const std::set<std::u32string>& these) {
    // Compares whole words; hasStem() compares only how a word begins, so that it covers the case
    // endings too.
    return std::ranges::any_of(wordsOf(text),
                               [&](const std::u32string& word) { return these.contains(word); });
}

bool hasStem(const std::string& text, const std::vector<std::u32string>& stems) {
    return std::ranges::any_of(wordsOf(text), [&](const std::u32string& word) {
        return std::ranges::any_of(stems, [&](const std::u32string& stem) { return word.starts_with(stem); });
    });
}

/// One way of writing Russian that the game keeps to.
struct StyleRule {
    // Also the key by which the test of faulty samples finds the rule, so both places must use the
    // same wording.
    std::string_view what;
    // Returns true for a text with the fault. As a plain function pointer it takes only lambdas
    // without captures.
    bool (*breaks)(const std::string& text);
};

// Texts are checked as they stand in the files, so a quote may still be &quot;. The regular
// expressions work on bytes: a mark of several bytes, such as », has to be an alternative of its
// own and not part of a bracket set. The last rule objects to an ordinary space after a digit or
// placeholder; a no-break space passes.
const StyleRule RUSSIAN_STYLE[] = {
    {"an ellipsis is one character", [](const std::string& t) { return t.find("...") != std::string::npos; }},
    {"words stand one space apart", [](const std::string& t) { return t.find("  ") != std::string::npos; }},
    {"no space before a mark",
     [](const std::string& t) { return std::regex_search(t, std::regex(" ([,.!?:;)]|»)")); }},
    {"a dash, not a hyphen, between words",
     [](const std::string& t) { return t.find(" - ") != std::string::npos; }},
    {"quotes are «»", [](const std::string& t) { return std::regex_search(t, std::regex("&quot;|“|”|„")); }},
    {"a button says OK in Cyrillic", [](const std::string& t) { return t == "OK"; }},
    {"no Latin letter inside a Russian word",
     [](const std::string& t) {
         return std::ranges::any_of(wordsOf(t), [](const std::u32string& word) {
             return std::ranges::any_of(word, isCyrillic) && std::ranges::any_of(word, isLatin);
         });
     }},
    {"the game says вы",
     [](const std::string& t) {
         // Whole words and not stems, since ты also begins words such as тысяча.
         return hasWord(t, {U"ты", U"тебя", U"тебе", U"тобой", U"твой", U"твоя", U"твоё", U"твои", U"твоего",
                            U"твоей", U"твоему", U"твоих", U"твоим"});
     }},
    {"one word for each thing: усилитель, кристалл, жизнь, ход, ячейка",
     [](const std::string& t) {
         return hasStem(
             t, {U"бустер", U"бонус", U"самоцвет", U"фишк", U"сердечк", U"камн", U"участок", U"участк"});
     }},
    {"a number and what it counts stay on one line",
     [](const std::string& t) { return std::regex_search(t, std::regex("(%\\d|\\d) ")); }},
};

struct RussianText {
    std::string where;
    std::string text;
};

/// The Russian of every text that is ours, read from the strings and configuration files themselves. The
/// texts whose words the game keeps as given are left out (the countdowns among them), and so are a
/// friend's requests to a friend, which say ты.
std::vector<RussianText> ourRussianTexts() {
    const std::set<std::string> given{"loading", "cutscene_continue", "tutorial_touch_to_continue"};
    std::vector<RussianText> texts;
    // Kept in a named variable, as is each pattern, because the regex iterator refers to them
    // during the whole loop.
    const std::string strings = test::dataFile("strings.xml");
    // The part [^>]*? keeps the match inside one tag, so an entry without Russian is not paired
    // with the text of the next one.
    const std::regex entry(R"re(<string id="([^"]+)"[^>]*?\sru="([^"]*)")re");
    for (auto match = std::sregex_iterator(strings.begin(), strings.end(), entry);
         match != std::sregex_iterator(); ++match) {
        const std::string id = (*match)[1];
        if (!given.contains(id) && !id.starts_with("limitedtime_") && !id.starts_with("social_")) {
            texts.push_back({id, (*match)[2]});
        }
    }
    const std::string config = test::dataFile("config.xml");
    const std::regex attribute(R"re(\s(\w+_ru)="([^"]*)")re");
    for (auto match = std::sregex_iterator(config.begin(), config.end(), attribute);
         match != std::sregex_iterator(); ++match) {
        // The value is repeated in the place name, since the same attribute can occur many times
        // in the configuration.
        texts.push_back(
            {"config.xml " + std::string((*match)[1]) + " " + std::string((*match)[2]), (*match)[2]});
    }
    return texts;
}

TEST_F(Texts, TheRussianTextsFollowOneStyle) {
    const std::vector<RussianText> texts = ourRussianTexts();
    // Guards against patterns that no longer fit the files: with no texts found, the loop below
    // would pass.
    EXPECT_GT(texts.size(), 300U);
    for (const auto& [where, text] : texts) {
        for (const StyleRule& rule : RUSSIAN_STYLE) {
            EXPECT_FALSE(rule.breaks(text)) << where << ": " << rule.what;
        }
    }
}

TEST_F(Texts, EachStyleRuleCatchesItsFault) {
    // The loop goes over samples, not rules, so a new rule needs a sample added here. The o in
    // прoйден is a Latin letter on purpose.
    const std::pair<std::string_view, std::string> faults[] = {
        {"an ellipsis is one character", "Загрузка..."},
        {"words stand one space apart", "Новая жизнь через  5:00"},
        {"no space before a mark", "Готово !"},
        {"a dash, not a hyphen, between words", "Пять кристаллов - алмаз"},
        {"quotes are «»", "буквой &quot;Т&quot;"},
        {"a button says OK in Cyrillic", "OK"},
        {"no Latin letter inside a Russian word", "Уровень прoйден"},
        {"the game says вы", "Твой страж\nослаблен"},
        {"one word for each thing: усилитель, кристалл, жизнь, ход, ячейка", "Бустеры"},
        {"one word for each thing: усилитель, кристалл, жизнь, ход, ячейка", "Осталось 3 участка"},
        {"a number and what it counts stay on one line", "Осталось %1 %2."},
    };
    for (const auto& [what, text] : faults) {
        const auto rule = std::ranges::find(RUSSIAN_STYLE, what, &StyleRule::what);
        // Ends the test on an unknown name, before the end iterator would be dereferenced.
        ASSERT_NE(rule, std::end(RUSSIAN_STYLE)) << what;
        EXPECT_TRUE(rule->breaks(text)) << what;
    }
    for (const StyleRule& rule : RUSSIAN_STYLE) {
        // The counterpart: correct text with «», a dash, a line break and a Cyrillic ОК must pass
        // each rule.
        EXPECT_FALSE(rule.breaks("Соберите «три в ряд» — и готово!\nОК")) << rule.what;
    }
}

} // namespace
} // namespace lumora
