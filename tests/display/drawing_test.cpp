#include "block_font.hpp"
#include "display/button.hpp"
#include "display/camera.hpp"
#include "display/stage.hpp"
#include "platform/image/image_codec.hpp"
#include "support/paths.hpp"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <numbers>

namespace lumora {
namespace {

constexpr int TILE = 100;
constexpr int COLUMNS = 5;
constexpr Rgb GROUND = 0x404080;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;

/// 30 pixels square: a red border of 10 around a green centre.
Bitmap framePixels(Rgb centre = GREEN) {
    Bitmap pixels(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const Rgb colour = x / 10 == 1 && y / 10 == 1 ? centre : RED;
            std::ranges::copy(std::array<Rgb, 4>{colour >> 16, colour >> 8 & 0xFF, colour & 0xFF, 0xFF},
                              pixels.pixel(x, y).begin());
        }
    }
    return pixels;
}

Texture frame(TexturePage::Options options = {}) {
    return Texture::fromBitmap(framePixels(), options);
}

struct Probe {
    int x;
    int y;
    Rgb colour;
};

struct Feature {
    const char* name;
    std::function<void(Node&)> build;
    std::vector<Probe> probes;
};

Feature blending(const char* name, Blend blend, Rgb result) {
    return {name,
            [blend](Node& tile) {
                tile.setBlend(blend);
                tile.add<Quad>(90, 90, 0x804040);
            },
            {{50, 50, result}}};
}

std::vector<Feature> features() {
    return {
        {"inherited alpha",
         [](Node& tile) {
             tile.setAlpha(0.5);
             tile.add<Quad>(90, 90, WHITE).setAlpha(0.5);
         },
         {{50, 50, 0x7070A0}}},
        {"corner colours and alphas",
         [](Node& tile) {
             Quad& quad = tile.add<Quad>(100, 100, RED);
             quad.setCornerColour(Quad::TOP_RIGHT, GREEN);
             quad.setCornerAlpha(Quad::BOTTOM_LEFT, 0);
         },
         {{0, 0, RED}, {99, 0, GREEN}, {0, 99, GROUND}}},
        {"tinted image at half scale",
         [](Node& tile) { tile.add<Image>(frame({.scale = 0.5})).setTint(0x80FF00); },
         {{5, 5, 0x800000}, {30, 30, GREEN}, {65, 5, GROUND}}},
        {"sub-texture, mirrored",
         [](Node& tile) {
             Image& image = tile.add<Image>(frame().region({0, 10, 20, 10}));
             image.setScale(-4, 4);
             image.setX(80);
         },
         {{20, 20, GREEN}, {60, 20, RED}}},
        {"rotation",
         [](Node& tile) {
             Quad& quad = tile.add<Quad>(60, 60);
             quad.centrePivot();
             quad.setPosition(50, 50);
             quad.setRotation(std::numbers::pi / 4);
         },
         {{50, 12, WHITE}, {23, 23, GROUND}}},
        {"whole matrix",
         [](Node& tile) {
             tile.add<Quad>(40, 50).setMatrix(Matrix{1, 0, 1, 1, 0, 0});
         },
         {{70, 45, WHITE}, {20, 45, GROUND}}},
        {"nine-slice",
         [](Node& tile) {
             tile.add<NineSlice>(frame(), Rect{10, 10, 10, 10}, 90, 90);
         },
         {{45, 8, RED}, {16, 16, GREEN}, {74, 74, GREEN}, {82, 45, RED}}},
        {"nine-slice of a picture that is too small for its centre",
         [](Node& tile) {
             tile.add<NineSlice>(frame(), Rect{50, 25, 10, 10}, 90, 90);
         },
         {{5, 45, RED}, {45, 45, GREEN}, {85, 45, RED}, {45, 85, RED}}},
        {"nine-slice of a region",
         [](Node& tile) {
             tile.add<NineSlice>(frame().region({10, 0, 20, 30}), Rect{2, 12, 6, 6}, 90, 90);
         },
         {{5, 45, GREEN}, {85, 45, RED}}},
        blending("add", Blend::Add, 0xC080C0),
        blending("multiply", Blend::Multiply, 0x201020),
        blending("screen", Blend::Screen, 0xA070A0),
        {"opaque",
         [](Node& tile) { tile.add<Image>(Texture::fromBitmap(Bitmap(90, 90))).setBlend(Blend::Opaque); },
         {{50, 50, BLACK}}},
        {"brightness",
         [](Node& tile) { tile.add<Quad>(90, 90, 0x406080).setBrightness(1.5); },
         {{50, 50, 0x6090C0}}},
        {"nested clips",
         [](Node& tile) {
             tile.setClip(Rect{10, 10, 50, 80});
             tile.add<Quad>(100, 100).setClip(Rect{30, 0, 60, 40});
         },
         {{45, 25, WHITE}, {20, 25, GROUND}, {70, 25, GROUND}, {45, 5, GROUND}, {45, 50, GROUND}}},
        {"mip-maps",
         [](Node& tile) {
             Bitmap quarterWhite(64, 64);
             std::ranges::fill(quarterWhite.bytes().first(quarterWhite.bytes().size() / 4), 0xFF);
             tile.add<Image>(Texture::fromBitmap(std::move(quarterWhite), {.mipmaps = true})).setSize(1, 1);
         },
         {{0, 0, 0x7070A0}}},
        {"evicted and empty textures",
         [](Node& tile) {
             tile.add<Image>(frame()).texture().page()->evict();
             tile.add<Image>(Texture()).setSize(90, 90);
         },
         {{15, 15, GROUND}}},
        {"text",
         [](Node& tile) {
             tile.add<TextField>(test::blockFont(), Size{90, 90}, "aa я",
                                 TextStyle{.size = 40, .colour = GREEN});
         },
         {{25, 25, GREEN}, {45, 25, GROUND}, {45, 65, GREEN}}},
        {"disabled button",
         [](Node& tile) {
             Button& button = tile.add<Button>(frame(), Rect{10, 10, 10, 10});
             button.setSize(90, 60);
             button.addCaption(test::blockFont(), "a", {.size = 20});
             button.setEnabled(false);
         },
         {{5, 5, 0xA02040}}},
    };
}

void expectColour(const Bitmap& picture, const Probe& probe, const char* what) {
    constexpr int TOLERANCE = 4;
    const auto pixel = picture.pixel(probe.x, probe.y);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], probe.colour >> (16 - 8 * channel) & 0xFF, TOLERANCE)
            << what << " at " << probe.x << ", " << probe.y;
    }
}

/// The scene is left in the build folder, to be looked at.
TEST(Drawing, EveryFeatureGivesItsPixels) {
    FaultBarrier faults;
    Stage stage({COLUMNS * TILE, 4 * TILE}, faults);
    stage.scene().add<Quad>(stage.size().width, stage.size().height, GROUND);
    const std::vector<Feature> all = features();
    std::vector<Probe> corners;
    for (int index = 0; const Feature& feature : all) {
        corners.push_back({index % COLUMNS * TILE, index / COLUMNS * TILE});
        Node& tile = stage.scene().add();
        tile.setPosition(corners.back().x, corners.back().y);
        feature.build(tile);
        ++index;
    }

    const Bitmap picture = Camera({COLUMNS * TILE, 4 * TILE}).shoot(stage);
    EXPECT_TRUE(savePng(picture, test::buildDir() / "drawing_features.png"));
    for (std::size_t index = 0; index < all.size(); ++index) {
        for (const Probe& probe : all[index].probes) {
            expectColour(picture, {corners[index].x + probe.x, corners[index].y + probe.y, probe.colour},
                         all[index].name);
        }
    }
}

TEST(Drawing, ATextureCanBeUploadedAgainAndTheStageIsLetterboxed) {
    FaultBarrier faults;
    Stage stage({30, 30}, faults);
    const Texture texture = stage.scene().add<Image>(frame()).texture();
    stage.topLayer().add<Quad>(30, 30).setClip(Rect{0, 0, 30, 5});
    DrawList list;
    stage.paint(list);

    OffscreenContext context({100, 60});
    Renderer renderer;
    for (const Rgb centre : {GREEN, GROUND}) {
        texture.page()->upload(framePixels(centre));
        renderer.draw(list, context.size(), {20, 0, 60, 60});
        for (const Probe& probe : {Probe{50, 30, centre}, {10, 30, BLACK}, {25, 30, RED}, {75, 5, WHITE}}) {
            expectColour(context.readPixels(), probe, "letterboxed");
        }
    }

    texture.page()->upload({Bitmap(10, 10), 20, 20});
    renderer.draw(list, context.size(), {20, 0, 60, 60});
    expectColour(context.readPixels(), {70, 50, BLACK}, "patched");
    expectColour(context.readPixels(), {30, 50, RED}, "beside the patch");
}

/// Red above and green below, or the other way round, each more than a band's worth of pixels.
Bitmap twoBands(bool redAbove = true) {
    constexpr int WIDTH = 512;
    constexpr int HEIGHT = 2048;
    Bitmap pixels(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        const Rgb colour = (y < HEIGHT / 2) == redAbove ? RED : GREEN;
        for (int x = 0; x < WIDTH; ++x) {
            std::ranges::copy(std::array<Rgb, 4>{colour >> 16, colour >> 8 & 0xFF, colour & 0xFF, 0xFF},
                              pixels.pixel(x, y).begin());
        }
    }
    return pixels;
}

TEST(Drawing, APictureHandedOverInBandsIsNeverDrawnHalfThere) {
    FaultBarrier faults;
    Stage stage({40, 40}, faults);
    Image& image = stage.scene().add<Image>(Texture::fromBitmap(twoBands()));
    image.setSize(40, 40);
    OffscreenContext context({40, 40});
    Renderer renderer;
    DriverTextures& textures = renderer.textures();
    const auto drawn = [&](const char* what, bool redAbove = true) {
        DrawList list;
        stage.paint(list);
        renderer.draw(list, context.size(), {0, 0, 40, 40});
        for (const Probe& probe : {Probe{20, 5, redAbove ? RED : GREEN}, {20, 35, redAbove ? GREEN : RED}}) {
            expectColour(context.readPixels(), probe, what);
        }
    };

    int told = 0;
    textures.handOver(image.texture().page(), [&told] { ++told; });
    textures.feed();
    EXPECT_EQ(told, 0) << "the whole picture in one band";
    drawn("drawn before the last band");
    EXPECT_EQ(told, 0) << "told within the drawing";
    textures.feed();
    EXPECT_EQ(told, 1);

    image.setTexture(Texture::fromBitmap(twoBands()));
    image.setSize(40, 40);
    textures.handOver(image.texture().page(), [&told] { ++told; });
    for (int band = 0; band < 8 && told == 1; ++band) {
        textures.feed();
    }
    EXPECT_EQ(told, 2);
    drawn("drawn once every band had come");

    // Where the one before was let go of, the texture that it leaves takes the next one's pixels.
    const std::shared_ptr<TexturePage> before = image.texture().page();
    image.setTexture(Texture::fromBitmap(twoBands(false)));
    image.setSize(40, 40);
    textures.handOver(image.texture().page(), [&told] { ++told; });
    before->release();
    renderer.draw(DrawList{}, context.size(), {0, 0, 40, 40});
    for (int band = 0; band < 8 && told == 2; ++band) {
        textures.feed();
    }
    EXPECT_EQ(told, 3);
    drawn("in a texture let go of", false);
}

/// A picture let go of lends its texture by the size that the texture was made, not by its page's: a file
/// read again may have come in another size, or never have come at all.
TEST(Drawing, ATextureLetGoOfIsLentOnlyToPixelsOfItsOwnSize) {
    struct Case {
        const char* name;
        std::optional<PixelSize> read;
    };
    for (const auto& [name, read] : {Case{"another size", PixelSize{512, 1024}}, Case{"never read", {}}}) {
        SCOPED_TRACE(name);
        FaultBarrier faults;
        Stage stage({40, 40}, faults);
        const auto before = std::make_shared<TexturePage>(PixelSize{512, 2048}, TexturePage::Options{});
        Image& image = stage.scene().add<Image>(Texture(before));
        image.setSize(40, 40);
        OffscreenContext context({40, 40});
        Renderer renderer;
        DriverTextures& textures = renderer.textures();
        const auto drawList = [&stage] {
            DrawList list;
            stage.paint(list);
            return list;
        };
        if (read) {
            before->upload(Bitmap(read->width, read->height));
            textures.handOver(before, {});
            for (int band = 0; band < 8; ++band) {
                textures.feed();
            }
        }
        renderer.draw(drawList(), context.size(), {0, 0, 40, 40});

        before->release();
        image.setTexture(Texture::fromBitmap(twoBands()));
        image.setSize(40, 40);
        textures.handOver(image.texture().page(), {});
        renderer.draw(DrawList{}, context.size(), {0, 0, 40, 40});
        for (int band = 0; band < 8; ++band) {
            textures.feed();
        }
        renderer.draw(drawList(), context.size(), {0, 0, 40, 40});
        for (const Probe& probe : {Probe{20, 5, RED}, {20, 35, GREEN}}) {
            expectColour(context.readPixels(), probe, name);
        }
    }
}

/// A page given new pixels, and handed over again, while its last are still on their way, as an atlas painted
/// again would be: the later pixels win, with the patches that came after them, whether it is drawn before
/// they are all there or after.
TEST(Drawing, APageHandedOverAgainMidwayShowsItsLaterPixelsAndPatches) {
    constexpr Rgb BLUE = 0x0000FF;
    for (const bool drawnMidway : {false, true}) {
        SCOPED_TRACE(drawnMidway ? "drawn midway" : "drawn once all is there");
        FaultBarrier faults;
        Stage stage({40, 40}, faults);
        Image& image = stage.scene().add<Image>(Texture::fromBitmap(twoBands()));
        image.setSize(40, 40);
        const std::shared_ptr<TexturePage> page = image.texture().page();
        OffscreenContext context({40, 40});
        Renderer renderer;
        DriverTextures& textures = renderer.textures();
        const auto expectDrawn = [&](const char* what, Rgb above, Rgb below) {
            DrawList list;
            stage.paint(list);
            renderer.draw(list, context.size(), {0, 0, 40, 40});
            for (const Probe& probe : {Probe{20, 5, above}, {20, 35, below}}) {
                expectColour(context.readPixels(), probe, what);
            }
        };

        std::vector<int> told(2, 0);
        textures.handOver(page, [&told] { ++told[0]; });
        textures.feed();
        page->upload(twoBands(false));
        textures.handOver(page, [&told] { ++told[1]; });
        if (drawnMidway) {
            expectDrawn("drawn midway", GREEN, RED);
        }
        Bitmap blue(512, 1024);
        for (int y = 0; y < blue.height(); ++y) {
            for (int x = 0; x < blue.width(); ++x) {
                std::ranges::copy(std::array<std::uint8_t, 4>{0, 0, 0xFF, 0xFF}, blue.pixel(x, y).begin());
            }
        }
        page->upload(TexturePage::Patch{.pixels = std::move(blue), .x = 0, .y = 0});
        for (int band = 0; band < 16; ++band) {
            textures.feed();
        }
        EXPECT_EQ(told, (std::vector<int>{1, 1})) << "each told once";
        expectDrawn("once all is there", BLUE, RED);
    }
}

/// What of this process is resident, from the system's count.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Behind a still curtain no frame is drawn while the next screen's pictures are read: those of the last
/// frame drawn must leave the driver as they are freed, not at the next frame.
TEST(Drawing, APictureFreedBetweenFramesLeavesTheDriverAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator holds back what is freed";
#endif
    constexpr int SIDE = 2048;
    constexpr long PICTURE_BYTES = long{SIDE} * SIDE * Bitmap::CHANNELS;
    FaultBarrier faults;
    Stage stage({40, 40}, faults);
    OffscreenContext context({40, 40});
    Renderer renderer;
    renderer.prepare();
    const long bare = residentBytes();
    Bitmap pixels(SIDE, SIDE);
    std::ranges::fill(pixels.bytes(), 0x80);
    Image& image = stage.scene().add<Image>(Texture::fromBitmap(std::move(pixels)));
    image.setSize(40, 40);
    DrawList list;
    stage.paint(list);
    // The driver keeps the pictures of a finished drawing until it takes that drawing's place for a later
    // one, and takes the first place that is free: a drawing begun while another was still going, as on a
    // machine under load, takes a second place. With all done, the drawing that reads the picture takes the
    // first; the reading of the window below waits for all of it, so that the pixel drawn after takes that
    // place again.
    glFinish();
    renderer.draw(list, context.size(), {0, 0, 40, 40});
    expectColour(context.readPixels(), {20, 20, 0x808080}, "drawn");
    if (residentBytes() - bare < PICTURE_BYTES / 2) {
        GTEST_SKIP() << "this driver keeps its pictures out of main memory";
    }

    image.texture().page()->evict();
    const long before = residentBytes();
    renderer.freeUnusedTextures();
    EXPECT_GT(before - residentBytes(), PICTURE_BYTES / 2);
}

/// A screen of one opaque colour is drawn as a clear; anything less must still be drawn.
TEST(Drawing, OnlyAScreenOfOneOpaqueColourIsTakenForAClear) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        PixelRect viewport;
        std::vector<Probe> probes;
    };
    const auto cover = [](Rgb colour, double alpha = 1, double width = 60) {
        return [=](Node& scene) {
            // Larger than the stage, as the curtain is, and the backdrop of the bands.
            scene.setBackdrop(true);
            scene.add<Quad>(width + 40, 100, colour).setPosition(-20, -20);
            scene.children().back()->setAlpha(alpha);
        };
    };
    const auto cases = std::to_array<Case>({
        {"opaque", cover(RED), {0, 0, 60, 60}, {{1, 1, RED}, {58, 58, RED}}},
        {"translucent", cover(WHITE, 0.5), {0, 0, 60, 60}, {{30, 30, 0x808080}}},
        {"partial", cover(GREEN, 1, 10), {0, 0, 60, 60}, {{5, 30, GREEN}, {50, 30, BLACK}}},
        {"letterboxed", cover(RED), {20, 0, 20, 60}, {{30, 30, RED}, {5, 30, 0x640000}, {55, 30, 0x640000}}},
    });
    OffscreenContext context({60, 60});
    Renderer renderer;
    for (const Case& c : cases) {
        FaultBarrier faults;
        Stage stage({60, 60}, faults);
        c.build(stage.scene());
        DrawList list;
        stage.paint(list);
        renderer.draw(list, context.size(), c.viewport);
        for (const Probe& probe : c.probes) {
            expectColour(context.readPixels(), probe, c.what);
        }
    }
}

/// A 120-pixel stage, drawn at twice its size: its backdrop is green on the left and red on the right, and
/// a white strip lies over it along the top. The bands are soft, so each colour is wide enough to keep its
/// own shade some way from where they meet.
TEST(Drawing, TheBandsCarryOnlyTheBackdropMirroredSoftAndDarkerTowardsTheEdges) {
    FaultBarrier faults;
    Stage stage({120, 120}, faults);
    Node& backdrop = stage.scene().add();
    backdrop.setBackdrop(true);
    backdrop.add<Quad>(60, 120, GREEN);
    backdrop.add<Quad>(60, 120, RED).setX(60);
    stage.topLayer().add<Quad>(120, 20);
    DrawList list;
    stage.paint(list);

    OffscreenContext context({800, 240});
    Renderer renderer;
    const auto shade = [&](int x, int y) {
        const Bitmap picture = context.readPixels();
        const auto pixel = picture.pixel(x, y);
        return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
    };
    const auto dimmed = [](int channel) { return channel > 40 && channel < 180; };

    // Beside the stage, each side carries on its own colour, and the white strip stays on the stage.
    renderer.draw(list, {400, 240}, {80, 0, 240, 240});
    EXPECT_EQ(shade(120, 120), (std::array{0, 255, 0}));
    EXPECT_EQ(shade(120, 8), (std::array{255, 255, 255}));
    for (const auto& [x, y, channel] : {std::tuple{40, 120, 1}, {40, 8, 1}, {360, 120, 0}}) {
        const auto colour = shade(x, y);
        EXPECT_TRUE(dimmed(colour[channel])) << x << ", " << y << ": " << colour[channel];
        EXPECT_EQ(colour[0] + colour[1] + colour[2], colour[channel]) << x << ", " << y;
    }
    EXPECT_LT(shade(4, 120)[1], shade(72, 120)[1]);

    // A band wider than the stage takes it again, mirrored once more: red comes back at the far left. Where
    // the two colours meet in it, they run into each other.
    renderer.draw(list, {800, 240}, {280, 0, 240, 240});
    EXPECT_GT(shade(20, 120)[0], 0);
    EXPECT_EQ(shade(20, 120)[1], 0);
    EXPECT_GT(shade(240, 120)[1], 0);
    for (const int x : {150, 170}) {
        EXPECT_GT(shade(x, 120)[0], 0) << x;
        EXPECT_GT(shade(x, 120)[1], 0) << x;
    }
}

TEST(Drawing, OneAtlasIsOneBatchAndWhatIsOffTheStageIsDropped) {
    FaultBarrier faults;
    Stage stage({100, 100}, faults);
    const Texture atlas = frame();
    for (int index = 0; index < 50; ++index) {
        Image& image = stage.scene().add<Image>(atlas.region({0, 0, 10, 10}));
        image.setY(index * 10);
        image.setBlend(index % 2 == 0 ? Blend::Normal : Blend::Add);
    }
    DrawList list;
    stage.paint(list);
    EXPECT_EQ(list.batches.size(), 1U);
    EXPECT_EQ(list.quads.size(), 10U);
}

} // namespace
} // namespace lumora
