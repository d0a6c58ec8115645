#include "display/text_layout.hpp"

#include "platform/text/utf8.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace lumora {
namespace {

constexpr double SMALLEST_SIZE = 4;
/// How far a short text may shrink to take fewer lines, so that a few words do not stand in a column.
constexpr double FEWER_LINES_SHRINK = 0.8;

/// Short Russian words that a line may not end with: they belong to the word after them. Any word of one
/// letter is one too.
constexpr std::u32string_view CLINGING_WORDS[] = {U"на",  U"по",  U"за",  U"от",  U"до",  U"из",  U"об",
                                                  U"во",  U"со",  U"ко",  U"не",  U"ни",  U"но",  U"под",
                                                  U"над", U"при", U"без", U"для", U"про", U"обо", U"изо"};

/// Particles that a line may not begin with: they belong to the word before them.
constexpr std::u32string_view TRAILING_WORDS[] = {U"же", U"ли", U"бы"};

constexpr char32_t EM_DASH = U'\u2014';

bool isCyrillic(char32_t c) {
    return (c >= U'\u0400' && c <= U'\u04FF');
}

char32_t lowerCyrillic(char32_t c) {
    if (c >= U'\u0410' && c <= U'\u042F') {
        return c + (U'\u0430' - U'\u0410');
    }
    return c == U'\u0401' ? U'\u0451' : c;
}

/// Whether the word that ends just before `end` clings to the next one.
bool clingsToNext(std::u32string_view text, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && isCyrillic(text[begin - 1])) {
        --begin;
    }
    if (begin == end || (begin > 0 && text[begin - 1] != U' ' && text[begin - 1] != U'\n' &&
                         text[begin - 1] != U'\u00AB' && text[begin - 1] != U'(')) {
        return false;
    }
    std::u32string word;
    for (std::size_t index = begin; index < end; ++index) {
        word.push_back(lowerCyrillic(text[index]));
    }
    return word.size() == 1 || std::ranges::find(CLINGING_WORDS, word) != std::end(CLINGING_WORDS);
}

/// Whether the word that begins just after `space` belongs to the one before it.
bool trailsThePrevious(std::u32string_view text, std::size_t space) {
    std::u32string word;
    for (std::size_t index = space + 1; index < text.size() && isCyrillic(text[index]); ++index) {
        word.push_back(lowerCyrillic(text[index]));
    }
    return std::ranges::find(TRAILING_WORDS, word) != std::end(TRAILING_WORDS);
}

/// Characters from `begin` up to `end`; the width is at the font's own size.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

struct Wrapping {
    std::vector<Line> lines;
    bool brokeAWord = false;
};

double widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// Sets one text in one font. All its lengths are at the font's own size until `place` scales them.
class Typesetter {
public:
    Typesetter(const BitmapFont& font, std::string_view text, Size box, const TextStyle& style)
        : font_(font), text_(utf8::decode(text)), box_(box), style_(style) {}

    [[nodiscard]] TextLayout layOut() const {
        double size = std::max(style_.size, SMALLEST_SIZE);
        Wrapping wrapping = wrap(box_.width / scaleAt(size));
        while (style_.shrink && size > SMALLEST_SIZE && !fits(wrapping, size)) {
            wrapping = wrap(box_.width / scaleAt(--size));
        }
        if (style_.balance && style_.wrap) {
            takeFewerLines(wrapping, size);
        }
        return place(style_.balance ? balanced(wrapping.lines) : wrapping.lines, size);
    }

private:
    [[nodiscard]] double scaleAt(double size) const { return size / font_.size(); }

    [[nodiscard]] double kerningBefore(std::size_t index, std::size_t lineBegin) const {
        return index > lineBegin ? font_.kerning(text_[index - 1], text_[index]) : 0;
    }

    [[nodiscard]] double advance(std::size_t index, std::size_t lineBegin) const {
        const BitmapFont::Glyph* glyph = font_.glyph(text_[index]);
        return glyph != nullptr ? kerningBefore(index, lineBegin) + glyph->advance : 0;
    }

    [[nodiscard]] double heightOf(std::size_t lineCount) const {
        return static_cast<double>(lineCount) * (font_.lineHeight() + style_.lineSpacing) -
               style_.lineSpacing;
    }

    [[nodiscard]] Wrapping wrap(double room) const {
        Wrapping wrapping;
        std::size_t next = 0;
        while (next <= text_.size()) {
            const Line line = takeLine(next, room);
            wrapping.lines.push_back(line);
            const bool inWord = line.end < text_.size() && text_[line.end] != U'\n' && !mayBreakAt(line.end);
            wrapping.brokeAWord |= inWord;
            next = inWord ? line.end : line.end + 1;
        }
        return wrapping;
    }

    /// A little smaller, if that saves a line: prose reads better wide than tall and narrow.
    void takeFewerLines(Wrapping& wrapping, double& size) const {
        const double smallest = std::max(SMALLEST_SIZE, size * FEWER_LINES_SHRINK);
        for (double smaller = size - 1; smaller >= smallest; --smaller) {
            Wrapping trial = wrap(box_.width / scaleAt(smaller));
            if (trial.lines.size() < wrapping.lines.size() && fits(trial, smaller)) {
                wrapping = std::move(trial);
                size = smaller;
            }
        }
    }

    /// The narrowest wrapping that takes no more lines.
    [[nodiscard]] std::vector<Line> balanced(std::vector<Line> lines) const {
        while (true) {
            Wrapping narrower = wrap(widest(lines) - 1);
            if (narrower.brokeAWord || narrower.lines.size() > lines.size() ||
                widest(narrower.lines) >= widest(lines)) {
                return lines;
            }
            lines = std::move(narrower.lines);
        }
    }

    [[nodiscard]] bool mayBreakAt(std::size_t index) const {
        const bool afterNumber = index > 0 && text_[index - 1] >= U'0' && text_[index - 1] <= U'9';
        return text_[index] == U' ' && !(style_.balance && afterNumber) && !clingsToNext(text_, index) &&
               !trailsThePrevious(text_, index) && !beforeDash(index);
    }

    /// A dash stays at the end of the line that it follows: a line may not begin with one.
    [[nodiscard]] bool beforeDash(std::size_t index) const {
        return index + 1 < text_.size() && text_[index + 1] == EM_DASH;
    }

    /// As much as fits from `begin` on: up to a line break, else the last space, else the last character.
    [[nodiscard]] Line takeLine(std::size_t begin, double room) const {
        Line line{begin, begin};
        std::optional<Line> atLastSpace;
        for (; line.end < text_.size() && text_[line.end] != U'\n'; ++line.end) {
            if (mayBreakAt(line.end)) {
                atLastSpace = line;
            }
            const double width = line.width + advance(line.end, begin);
            if (style_.wrap && width > room && line.end > begin) {
                return atLastSpace.value_or(line);
            }
            line.width = width;
        }
        return line;
    }

    [[nodiscard]] bool fits(const Wrapping& wrapping, double size) const {
        const double scale = scaleAt(size);
        const bool fewEnough =
            style_.maxLines <= 0 || std::cmp_less_equal(wrapping.lines.size(), style_.maxLines);
        return !wrapping.brokeAWord && fewEnough && heightOf(wrapping.lines.size()) * scale <= box_.height &&
               std::ranges::all_of(wrapping.lines,
                                   [&](const Line& line) { return line.width * scale <= box_.width; });
    }

    /// The share of the spare room that lies before the text.
    template <typename Align>
    [[nodiscard]] static double leadingShare(Align align) {
        return static_cast<int>(align) / 2.0;
    }

    [[nodiscard]] TextLayout place(const std::vector<Line>& lines, double size) const {
        const double scale = scaleAt(size);
        const double width = widest(lines) * scale;
        const double height = heightOf(lines.size()) * scale;

        TextLayout layout;
        layout.size = size;
        layout.bounds = {(box_.width - width) * leadingShare(style_.hAlign),
                         (box_.height - height) * leadingShare(style_.vAlign), width, height};
        layout.caretStops.resize(text_.size() + 1);
        double top = layout.bounds.y;
        for (const Line& line : lines) {
            placeLine(line, {(box_.width - line.width * scale) * leadingShare(style_.hAlign), top}, scale,
                      layout);
            top += (font_.lineHeight() + style_.lineSpacing) * scale;
        }
        return layout;
    }

    void placeLine(const Line& line, Point pen, double scale, TextLayout& layout) const {
        for (std::size_t index = line.begin; index < line.end; ++index) {
            layout.caretStops[index] = pen.x;
            const BitmapFont::Glyph* glyph = font_.glyph(text_[index]);
            if (glyph != nullptr && glyph->texture.width() > 0) {
                const Point corner =
                    pen + (glyph->offset + Point{kerningBefore(index, line.begin), 0}) * scale;
                layout.glyphs.push_back(
                    {glyph,
                     {corner.x, corner.y, glyph->texture.width() * scale, glyph->texture.height() * scale}});
            }
            pen.x += advance(index, line.begin) * scale;
        }
        layout.caretStops[line.end] = pen.x;
    }

    const BitmapFont& font_;
    std::u32string text_;
    Size box_;
    const TextStyle& style_;
};

} // namespace

TextLayout layOutText(const BitmapFont& font, std::string_view text, Size box, const TextStyle& style) {
    return Typesetter(font, text, box, style).layOut();
}

} // namespace lumora
