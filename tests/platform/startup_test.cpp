/*
 * Exercises the steps a start goes through: reading arguments and a settings file into one set of
 * settings, choosing languages, claiming the data folder and finding the content. A step that
 * cannot go on throws StartupError, and complaintAbout turns that into text the cases can search.
 * Files and folders are made in temporary folders, so nothing of the user's is touched.
 */
#include "platform/command_line.hpp"
#include "platform/content_paths.hpp"
#include "platform/data_folder.hpp"
#include "platform/files.hpp"
#include "platform/languages.hpp"
#include "platform/startup_error.hpp"
#include "support/paths.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Puts the program name first, where argv has it, so each case lists just its own arguments.
CommandLine parse(std::vector<const char*> arguments, std::string_view operand = "") {
    arguments.insert(arguments.begin(), "lumora");
    return parseCommandLine(arguments, {.name = "lumora", .operand = operand});
}

// Gives an empty text when nothing is thrown. No expected words are found in it, so a mistake that
// is wrongly accepted fails the case too.
std::string complaintAbout(const std::vector<const char*>& arguments) {
    try {
        parse(arguments);
    } catch (const StartupError& error) {
        return error.what();
    }
    return "";
}

TEST(CommandLine, OptionsWinOverTheSettingsFile) {
    const test::TempDir dir;
    const auto file = dir.path() / "settings";
    // Mixes what the reader must cope with: a comment, Windows and Unix line ends, a blank line, a
    // value that itself holds "=", and a last line without an end.
    ASSERT_TRUE(
        writeFile(file, "# comment\r\nlanguage = ru\r\n\ndatabase.app_id = a=b\naudio.enabled = off"));

    // The file says ru and --set says en, so en shows which one wins. A lone "-" is taken as the
    // operand, not as an option.
    const auto line =
        parse({"--size", "600x800", "--settings", file.c_str(), "--set", "language=en", "-"}, "SCRIPT");
    EXPECT_EQ(line.settings.text("language"), "en");
    EXPECT_EQ(line.settings.text("database.app_id"), "a=b");
    EXPECT_FALSE(line.settings.flag("audio.enabled"));
    EXPECT_EQ(line.size, (PixelSize{600, 800}));
    EXPECT_EQ(line.operand, "-");
}

TEST(CommandLine, EachMistakeGetsOneLineThatNamesIt) {
    const test::TempDir dir;
    const auto file = dir.path() / "settings";
    // The second line has no "=", and the complaint must give its place as "settings:2".
    ASSERT_TRUE(writeFile(file, "language = ru\nnonsense"));
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--size", "0x0"}, "WxH"},
        {{"--size", "800"}, "WxH"},
        {{"--set", "colour=red"}, "colour"},
        {{"--set", "audio.enabled=maybe"}, "true or false"},
        {{"--set", "database.url=ftp://host"}, "http"},
        {{"--settings", dir.path().c_str()}, "cannot read"},
        {{"--settings", file.c_str()}, "settings:2"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto complaint = complaintAbout(arguments);
        EXPECT_NE(complaint.find(expected), std::string::npos) << expected << " in " << complaint;
        EXPECT_EQ(complaint.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, HelpAndVersionNeedNoOperand) {
    EXPECT_NE(parse({"--help"}, "SCRIPT").answer.value().find("database.url"), std::string::npos);
    EXPECT_EQ(parse({"--version"}, "SCRIPT").answer, "lumora " + std::string(gameVersion()) + "\n");
}

TEST(Settings, EveryDefaultIsOfItsOwnKind) {
    Settings settings;
    for (const auto& setting : knownSettings()) {
        // Goes through the same check as a user's value, which refuses "maybe" for audio.enabled.
        EXPECT_NO_THROW(settings.set(setting.key, setting.fallback)) << setting.key;
    }
}

TEST(Languages, ComeFromTheLocaleUnlessOneIsSet) {
    using Tags = std::vector<std::string>;
    Settings settings;
    // The last argument overwrites a value already set, so the machine's own locale does not
    // decide the result.
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // The C locale names no language: nothing is reported, and the preference falls back to en.
    EXPECT_EQ(preferredLanguages(settings), Tags{"en"});
    EXPECT_EQ(reportedLanguages(settings), Tags{});
    setenv("LANGUAGE", "uk:ru", 1);
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // LANGUAGE comes first in its own order, then the locale, with its encoding dropped and "_"
    // turned into "-".
    EXPECT_EQ(preferredLanguages(settings), (Tags{"uk", "ru", "ru-RU"}));
    settings.set("language", "en");
    EXPECT_EQ(preferredLanguages(settings), Tags{"en"});
}

TEST(DataFolder, IsPrivateAndServesOneGameAtATime) {
    const test::TempDir dir;
    const auto path = dir.path() / "share/lumora";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        // Braces matter here: with parentheses the statement would declare a new variable called
        // path. The folder is still held by first, so a second claim must throw until the block
        // ends.
        EXPECT_THROW(DataFolder{path}, StartupError);
    }
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{path / "lock"}, StartupError);
}

TEST(ContentPaths, AreFoundFromTheProgramsOwnPlace) {
    // Compares the folders themselves, so two spellings of one path still match.
    EXPECT_TRUE(fs::equivalent(ContentPaths::locate().data, test::sourceDir() / "data"));
}

TEST(ContentPaths, AreFoundInTheInstalledPrefixOrElseInTheBuildFolder) {
    // The folders made under a prefix, and where the files are then found; none for nowhere.
    const std::pair<std::vector<const char*>, std::optional<const char*>> cases[] = {
        {{"share/lumora/data"}, "share/lumora"},
        {{"data"}, "."},
        {{"data", "share/lumora/data"}, "share/lumora"},
        {{"share/lumora/assets", "share/data", "lumora/data", "bin/data"}, std::nullopt},
    };
    for (const auto& [folders, expected] : cases) {
        const test::TempDir prefix;
        fs::create_directory(prefix.path() / "bin");
        for (const char* folder : folders) {
            fs::create_directories(prefix.path() / folder);
        }
        if (!expected) {
            EXPECT_THROW((void)ContentPaths::besideProgram(prefix.path() / "bin"), StartupError)
                << folders.front();
            continue;
        }
        const auto paths = ContentPaths::besideProgram(prefix.path() / "bin");
        // For "." this is the prefix's own data folder. With both layouts present, the installed
        // one wins.
        EXPECT_TRUE(fs::equivalent(paths.data, prefix.path() / *expected / "data")) << folders.front();
        // No assets folder is made in these cases: its path is derived from data, without a check
        // that it exists.
        EXPECT_EQ(paths.assets, paths.data.parent_path() / "assets") << folders.front();
    }
}

} // namespace
} // namespace lumora
