/*
 * Pins down the conversions between outside text and the program's own values: UTF-8, numbers,
 * money, dates, web addresses and digests. The parsers share one rule, that input is either taken
 * whole or refused with an empty result. Decoding UTF-8 and form fields is the exception: it keeps
 * going and marks or keeps the bad part.
 */
#include "platform/json_fields.hpp"
#include "platform/text/currency.hpp"
#include "platform/text/md5.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/url.hpp"
#include "platform/text/utf8.hpp"
#include "platform/text/w3c_date.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace lumora {
namespace {

TEST(Utf8, RoundTripsEverySizeOfCharacter) {
    // The four characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(utf8::decode("aЯ€😀"), U"aЯ€😀");
    EXPECT_EQ(utf8::encode(U"aЯ€😀"), "aЯ€😀");
    // Counts characters, not bytes: the two letters take four bytes.
    EXPECT_EQ(utf8::left("Привет", 2), "Пр");
}

TEST(Utf8, ReplacesEachBadByteAndReadsOn) {
    // In order: a continuation byte on its own, a lead byte with nothing after it, an overlong
    // form, a surrogate, a value past U+10FFFF, and a byte that UTF-8 does not use. Each byte
    // gives its own replacement, so "\xED\xA0\x80" becomes three.
    for (const std::string bad : {"\x80", "\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const std::u32string replaced(bad.size(), utf8::REPLACEMENT);
        EXPECT_EQ(utf8::decode(bad), replaced);
        // The text after the bad bytes must come through whole: "\xD0" expects one more byte but
        // may not swallow the "l".
        EXPECT_EQ(utf8::decode(bad + "long enough"), replaced + U"long enough");
    }
}

TEST(Utf8, ChangesTheCaseOfLatinAndCyrillic) {
    // The signs × and ÷ lie among the Latin letters exactly as far apart as a capital and its
    // small letter, so a plain shift would turn one into the other. Ё lies outside the run from А
    // to Я and needs its own rule.
    EXPECT_EQ(utf8::toUpper("az é÷ ёж-я 1"), "AZ É÷ ЁЖ-Я 1");
    EXPECT_EQ(utf8::toLower("AZ É× ЁЖ-Я 1"), "az é× ёж-я 1");
}

TEST(Numbers, TakeOnlyAWholeFiniteNumber) {
    EXPECT_EQ(parseNumber(" -2.5e1\n"), -25);
    EXPECT_EQ(parseInt("+7"), 7);
    EXPECT_EQ(parseInt64("1780315200000"), 1'780'315'200'000);
    // Among these, "1e999" is well formed but overflows a double, and "nan" and "inf" are refused
    // though common parsers take them.
    for (const auto* bad : {"", "2,5", "1x", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_FALSE(parseNumber(bad)) << bad;
    }
    EXPECT_FALSE(parseInt("1.5"));
    EXPECT_FALSE(parseInt("99999999999"));
}

TEST(Numbers, AWholeNumberOfADocumentFitsItsTypeOrIsNone) {
    // Reads one value as three types at once, so each line below shows which of them can hold it.
    const auto read = [](const char* json) {
        const Json value = Json::parse(json);
        return std::tuple(valueOf<int>(value), valueOf<std::uint32_t>(value), valueOf<std::int64_t>(value));
    };
    using Read = std::tuple<std::optional<int>, std::optional<std::uint32_t>, std::optional<std::int64_t>>;
    EXPECT_EQ(read("7"), Read(7, 7U, 7));
    // Written with a fraction, yet whole, so it counts.
    EXPECT_EQ(read("4.0"), Read(4, 4U, 4));
    EXPECT_EQ(read("-3"), Read(-3, std::nullopt, -3));
    // The greatest 32-bit unsigned value: one past the range of int by far, but still a fit for
    // the other two.
    EXPECT_EQ(read("4294967295"), Read(std::nullopt, 4'294'967'295U, 4'294'967'295));
    EXPECT_EQ(read("1780315200000"), Read(std::nullopt, std::nullopt, 1'780'315'200'000));
    // None of these may be rounded, cut or wrapped into range: "-0.5" is not 0, and
    // 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit number.
    for (const char* bad : {R"("43")", "null", "true", "2.5", "-0.5", "1e300", "-1e300",
                            "18446744073709551615", R"({"n":1})", "[1]"}) {
        EXPECT_EQ(read(bad), Read()) << bad;
    }
}

TEST(Numbers, PrintInTheShortestForm) {
    EXPECT_EQ(formatNumber(3), "3");
    EXPECT_EQ(formatNumber(0.1), "0.1");
    // The sign of a negative zero is dropped.
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(1e17), "100000000000000000");
}

TEST(Currency, ReadsAsEachLanguageWritesMoney) {
    // Russian leaves four digits ungrouped, so 1299,50, but splits five, 12 990,00. Its spaces are
    // non-breaking, so a price stays on one line. A currency without a known sign gives no text.
    const std::tuple<double, std::string_view, std::string_view, std::optional<std::string>> prices[] = {
        {1299.5, "USD", "en", "$1,299.50"},
        {2.49, "USD", "ru", "2,49\u00A0$"},
        {1299.5, "RUB", "ru", "1299,50\u00A0₽"},
        {12990, "EUR", "ru", "12\u202F990,00\u00A0€"},
        {5, "XYZ", "en", std::nullopt},
    };
    for (const auto& [amount, currency, language, text] : prices) {
        EXPECT_EQ(formatCurrency(amount, currency, language), text) << amount << " " << language;
    }
}

TEST(W3cDate, ReadsEveryFormAndWritesTheFullOne) {
    // The offsets lead back to the same instant: 15:30 less 3:30 and 07:00 plus 5:00 are both
    // 12:00 UTC. A date alone means its midnight, 12 hours earlier.
    constexpr Instant NOON = VirtualWallClock::DEFAULT_START;
    EXPECT_EQ(parseW3cDate("2026-06-01T12:00:00.25Z"), NOON + 250);
    EXPECT_EQ(parseW3cDate("2026-06-01T15:30+03:30"), NOON);
    EXPECT_EQ(parseW3cDate("2026-06-01T07:00:00-05:00"), NOON);
    EXPECT_EQ(parseW3cDate("2026-06-01"), NOON - 12 * MS_PER_HOUR);
    EXPECT_EQ(formatW3cDate(NOON + 7), "2026-06-01T12:00:00.007Z");
    // One millisecond before the epoch must round down into the day before, not towards zero.
    EXPECT_EQ(formatW3cDate(-1), "1969-12-31T23:59:59.999Z");
    for (const auto* bad :
         {"", "soon", "2026-02-30", "2026-06-01T24:00Z", "2026-6-1", "2026-06-01T12:00Zx"}) {
        EXPECT_FALSE(parseW3cDate(bad)) << bad;
    }
}

TEST(Url, FormsSurviveAnyBytes) {
    const FormFields fields = {{"a b", "&=+%Я"}, {"empty", ""}};
    EXPECT_EQ(encodeForm(fields), "a%20b=%26%3D%2B%25%D0%AF&empty=");
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
    // The empty piece before "&" is skipped, "+" reads as a space, and broken escapes stay as they
    // were written.
    EXPECT_EQ(decodeForm("&x=1+2%zz%4"), (FormFields{{"x", "1 2%zz%4"}}));
}

TEST(Url, OnlyWebAddressesAndPlainNamesPass) {
    // The scheme is lowered, the port stays in the origin, the query loses its "?", and the
    // fragment is dropped.
    const auto url = parseWebUrl("HTTPS://example.org:8080/a/b?q=/1#top").value();
    EXPECT_EQ(url.origin, "https://example.org:8080");
    EXPECT_EQ(url.path, "/a/b");
    EXPECT_EQ(url.query, "q=/1");
    for (const auto* bad :
         {"file:///etc/passwd", "http://", "http:///x", "http://a b", "http://a\r\nb", "a.org"}) {
        EXPECT_FALSE(isWebUrl(bad)) << bad;
    }
    EXPECT_TRUE(isPlainName("Sky_2-x"));
    EXPECT_FALSE(isPlainName("../x"));
    EXPECT_FALSE(isPlainName(""));
}

TEST(Md5, MatchesThePublishedDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace lumora
