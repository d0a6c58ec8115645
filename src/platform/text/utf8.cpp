/*
 * Turns UTF-8 into a string of whole characters and back, so that cutting and changing case work
 * on characters instead of bytes. Decoding refuses no input: a byte that starts no valid sequence
 * becomes the replacement character, and encoding puts the same one for a code that is no
 * character. Cutting and case changes go through both steps, so malformed bytes come out of them
 * replaced.
 */
#include "platform/text/utf8.hpp"

#include <array>
#include <bit>

namespace lumora::utf8 {
namespace {

constexpr unsigned CONTINUATION = 0x80;
constexpr unsigned PAYLOAD_MASK = 0x3F;
constexpr unsigned PAYLOAD_BITS = 6;
/// The first character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> FIRST_OF_SIZE = {0x80, 0x800, 0x10000};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and may not stand in UTF-8.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t encodedSize(char32_t character) {
    std::size_t size = 1;
    for (const char32_t first : FIRST_OF_SIZE) {
        size += character >= first ? 1 : 0;
    }
    return size;
}

char32_t takeCharacter(std::string_view& text) {
    const std::string_view bytes = text;
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    // Only one byte goes at first, so after a bad sequence reading resumes at its second byte and
    // loses no valid character there.
    text.remove_prefix(1);
    if (size == 0) {
        return lead;
    }
    if (size == 1 || size > bytes.size()) {
        return REPLACEMENT;
    }

    char32_t character = lead & (0x7FU >> size);
    for (const unsigned char byte : bytes.substr(1, size - 1)) {
        if (std::countl_one(byte) != 1) {
            return REPLACEMENT;
        }
        character = character << PAYLOAD_BITS | (byte & PAYLOAD_MASK);
    }
    // Refuses overlong forms: 0xC0 0x80 yields 0, which needs one byte, not two. Leads that claim
    // more than four bytes fail here too.
    if (!isCharacter(character) || encodedSize(character) != size) {
        return REPLACEMENT;
    }
    text.remove_prefix(size - 1);
    return character;
}

void append(std::string& text, char32_t character) {
    const std::size_t size = encodedSize(character);
    // The cast below keeps the low byte: for two bytes 0xFF00 >> 2 ends in 0xC0, so "é", 0xE9,
    // becomes 0xC3 0xA9.
    const unsigned leadBits = size == 1 ? 0 : 0xFF00U >> size;
    text += static_cast<char>(leadBits | character >> (PAYLOAD_BITS * (size - 1)));
    for (std::size_t rest = size - 1; rest > 0; --rest) {
        text += static_cast<char>(CONTINUATION | (character >> (PAYLOAD_BITS * (rest - 1)) & PAYLOAD_MASK));
    }
}

/// Letters whose small forms follow the same order as their capitals.
struct LetterRun {
    char32_t capital;
    char32_t small;
    char32_t count;
};

// The Latin runs break at 0xD7 and 0xF7, the signs × and ÷, which are no letters.
constexpr LetterRun LETTER_RUNS[] = {{U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7},
                                     {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}, {U'Ґ', U'ґ', 1}};

std::string changeCase(std::string_view text, char32_t LetterRun::*from, char32_t LetterRun::*to) {
    auto characters = decode(text);
    for (char32_t& character : characters) {
        for (const auto& run : LETTER_RUNS) {
            if (character >= run.*from && character < run.*from + run.count) {
                character += run.*to - run.*from;
            }
        }
    }
    return encode(characters);
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        append(text, isCharacter(character) ? character : REPLACEMENT);
    }
    return text;
}

std::string left(std::string_view text, std::size_t count) {
    return encode(decode(text).substr(0, count));
}

std::string toUpper(std::string_view text) {
    return changeCase(text, &LetterRun::small, &LetterRun::capital);
}

std::string toLower(std::string_view text) {
    return changeCase(text, &LetterRun::capital, &LetterRun::small);
}

} // namespace lumora::utf8
