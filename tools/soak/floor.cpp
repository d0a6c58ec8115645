// The floor for speed.py: what a plain program pays to draw a board 60 times a second under the same driver,
// one full-screen blended picture and 243 blended 78-pixel sprites cut from it, through the game's own
// renderer.

#include "display/renderer.hpp"
#include "platform/window/window.hpp"

#include <chrono>
#include <cstdio>

namespace {

using namespace lumora;

constexpr Millis FRAME = 16;
constexpr int PAGE_SIDE = 2048;
constexpr int PATTERN = 256;
constexpr std::uint8_t HALF_ALPHA = 0x80;
constexpr int SPRITES = 243;
constexpr int COLUMNS = 9;
constexpr int SPRITE_PIXELS = 78;
constexpr int SOURCE_PIXELS = 228;
constexpr int SOURCES = 7;
constexpr Point BOARD_CORNER{32, 146};
constexpr int WOBBLE = 3;

Bitmap pattern() {
    Bitmap pixels(PAGE_SIDE, PAGE_SIDE);
    for (int y = 0; y < PAGE_SIDE; ++y) {
        for (int x = 0; x < PAGE_SIDE; ++x) {
            const auto pixel = pixels.pixel(x, y);
            pixel[0] = static_cast<std::uint8_t>((x % PATTERN) * HALF_ALPHA / PATTERN);
            pixel[1] = static_cast<std::uint8_t>((y % PATTERN) * HALF_ALPHA / PATTERN);
            pixel[2] = HALF_ALPHA / 4;
            pixel[3] = HALF_ALPHA;
        }
    }
    return pixels;
}

void addQuad(DrawList& list, const Rect& where, const Texture& texture) {
    const Texture::Coordinates& c = texture.coordinates();
    const std::array<float, 4> white{1, 1, 1, 1};
    const auto x0 = static_cast<float>(where.x);
    const auto y0 = static_cast<float>(where.y);
    const auto x1 = static_cast<float>(where.right());
    const auto y1 = static_cast<float>(where.bottom());
    list.quads.push_back({{{x0, y0, c.left, c.top, white},
                           {x1, y0, c.right, c.top, white},
                           {x0, y1, c.left, c.bottom, white},
                           {x1, y1, c.right, c.bottom, white}}});
}

DrawList frame(const Texture& page, Size stage, int number) {
    DrawList list;
    list.stageSize = stage;
    addQuad(list, {0, 0, stage.width, stage.height}, page);
    for (int k = 0; k < SPRITES; ++k) {
        const Texture source =
            page.region({static_cast<double>(k % SOURCES * SOURCE_PIXELS), 0, SOURCE_PIXELS, SOURCE_PIXELS});
        const Point at{BOARD_CORNER.x + k % COLUMNS * SPRITE_PIXELS + number % WOBBLE,
                       BOARD_CORNER.y + k / COLUMNS % COLUMNS * SPRITE_PIXELS};
        addQuad(list, {at.x, at.y, SPRITE_PIXELS, SPRITE_PIXELS}, source);
    }
    list.batches.push_back(
        {page.page(), Blend::Normal, {0, 0, stage.width, stage.height}, 0, list.quads.size()});
    return list;
}

} // namespace

int main() {
    Window window("Floor", {.size = PixelSize{768, 1024}});
    // A plain program keeps nothing from one frame to the next.
    Renderer renderer(Renderer::Frames::Whole);
    const Texture page = Texture::fromBitmap(pattern());
    const PixelSize size = window.stageSize();
    const Size stage{static_cast<double>(size.width), static_cast<double>(size.height)};
    for (int number = 0;; ++number) {
        const auto start = std::chrono::steady_clock::now();
        renderer.draw(frame(page, stage, number), window.drawableSize(), window.viewport());
        window.present();
        // A line a frame, as the game's frame log has it: the frame's number where the game gives its end,
        // then its length in milliseconds.
        const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - start;
        std::printf("%d %.2f\n", number, length.count());
        std::fflush(stdout);
        for (const WindowEvent& event : window.waitForEvents(FRAME)) {
            if (std::holds_alternative<QuitEvent>(event)) {
                return 0;
            }
        }
    }
}
