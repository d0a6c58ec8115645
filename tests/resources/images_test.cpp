/*
 * Checks how pictures are looked up, stood in for, pooled, cut out of a sheet and streamed, using
 * textures that the tests register themselves. A texture added by name goes into the stage's
 * store, and the image helpers build nodes under root from that store. The streaming tests work
 * differently: keep() names the pictures that are wanted, run() gives the reading time to happen,
 * and the outcome shows in the page, in ready() and in the count of arrivals. The sheet test needs
 * no stage, because it compares plain bitmaps.
 */
#include "platform/image/bitmap_ops.hpp"
#include "resources/bare_stage.hpp"
#include "resources/images/image_pool.hpp"
#include "resources/images/picture_stream.hpp"
#include "resources/images/sheet_cut.hpp"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace lumora {
namespace {

using ImagesTest = test::BareStageTest;

TEST_F(ImagesTest, AMissingPictureIsReportedAndStoodInFor) {
    EXPECT_EQ(images.uiImage(root, "gone").size(), Size{});
    addTexture("gem_default", 11, 20);
    addTexture("dialogs_buttons_back", 30, 30);
    // Half of 11 by 20 is 5.5 by 10, and the pivot is rounded to 6, 10.
    EXPECT_EQ(images.gemImage(root, "gone").pivot(), (Point{6, 10}));
    EXPECT_EQ(images.uiImage(root, "gone", Point{1, 2}).bounds(), (Rect{-1, -2, 30, 30}));
    EXPECT_EQ(images.levelBackImage(root, 3).bounds(), (Rect{256, 512, 1024, 1024}));
    EXPECT_EQ(images.cutsceneTexture(1, "0").size(), (Size{1024, 1024}));
    EXPECT_EQ(missing.size(), 5);
    EXPECT_THAT(missing.back(), testing::HasSubstr("cutscene1_0"));
}

TEST_F(ImagesTest, TheDigitsOfAScoreOverlap) {
    addTexture("font_1_1", 30, 50);
    addTexture("font_1_2", 40, 50);
    EXPECT_EQ(images.gemImageScore(root, 0, WHITE), nullptr);
    const Node& score = *images.gemImageScore(root, 121, 0xFF0000);
    // Neighbouring digits overlap by 8: the 2 starts at 30 - 8 = 22 and the last 1 at 22 + 40 - 8
    // = 54. The whole is 54 + 30 = 84 wide, which puts the pivot at 42.
    EXPECT_EQ(score.children()[1]->x(), 22);
    EXPECT_EQ(score.children()[2]->x(), 54);
    EXPECT_EQ(score.children()[2]->tint(), 0xFF0000);
    EXPECT_EQ(score.pivot(), (Point{42, 25}));
}

TEST_F(ImagesTest, PromotionsShareOneTextureAndShrinkToFitIt) {
    // Nothing has been loaded under this name yet, so there is nothing to copy.
    EXPECT_EQ(images.promoImageCopy(root, Bitmap(100, 50), "promo", 512), nullptr);
    const Image& small = *images.promoImage(root, Bitmap(100, 50), "promo", 512);
    Bitmap wide(640, 320);
    std::ranges::fill(wide.bytes(), 255);
    const Image& large = *images.promoImage(root, wide, "promo", 512);
    EXPECT_EQ(small.size(), (Size{100, 50}));
    // 640 has to fit into 512, a factor of 0.8 that turns 320 into 256. The smaller picture is not
    // enlarged.
    EXPECT_EQ(large.size(), (Size{512, 256}));
    EXPECT_EQ(large.texture().page(), small.texture().page());
    EXPECT_EQ(store.textures().registeredMemory(), 1536);

    // The picture is centred in the 512 square, with (512 - 256) / 2 = 128 transparent rows above
    // it: row 127 is the last of these and row 128 the first of the picture.
    const Bitmap square = large.texture().page()->takePending().value();
    EXPECT_EQ(square.pixel(511, 127)[3], 0);
    EXPECT_EQ(square.pixel(511, 128)[3], 255);
}

TEST_F(ImagesTest, APooledImageComesBackAsNewEvenAfterItsAtlasWasEvicted) {
    addTexture("font_0_1", 10, 10);
    auto& pool = root.add<ImagePool>(images, log);
    Image* saved = pool.cacheImageLoad(root, "font_0_1");
    saved->setAlpha(0.2);
    saved->setScale(3);
    pool.cacheImageSave(*saved);
    EXPECT_TRUE(painted().quads.empty());

    // The pooled image was made from the texture removed here, so loading it again has to give it
    // the new one of the same name.
    store.textures().remove("font_0_1");
    addTexture("font_0_1", 10, 10);
    EXPECT_EQ(pool.cacheImageLoad(root, "font_0_1"), saved);
    EXPECT_EQ(saved->alpha(), 1);
    EXPECT_EQ(saved->width(), 10);
    // The pooled image is in use again, so a second request has to make another.
    EXPECT_NE(pool.cacheImageLoad(root, "font_0_1"), saved);
    EXPECT_EQ(painted().quads.size(), 2);

    // The raw pointer cannot tell that its image is gone, but the handle can.
    const Handle<Image> handle = *saved;
    pool.cacheImageSave(*saved);
    pool.cacheImageClear();
    EXPECT_FALSE(handle);
}

TEST(SheetCut, ARegionCutOutOfItsSheetFiltersToTheSameFirstTwoMipmapsAsOnTheWholeSheet) {
    // As a packed sheet is, with nothing between its regions; the last one's border reaches past the left and
    // bottom edges.
    const std::vector<AtlasRegion> regions{{"kept_a", {5, 3, 9, 6}},
                                           {"kept_b", {30.5, 1, 7, 10}},
                                           {"left_c", {50, 9, 6, 5}},
                                           {"kept_d", {0, 11, 3, 5}}};
    Bitmap sheet(64, 16);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
            // Strict comparisons count a pixel that a region covers only in part, but not one that
            // merely touches its edge. kept_b runs from 30.5 to 37.5, so its columns are 30 to 37.
            if (std::ranges::none_of(regions, [&pixel](const AtlasRegion& region) {
                    return pixel.right() > region.pixels.x && pixel.x < region.pixels.right() &&
                           pixel.bottom() > region.pixels.y && pixel.y < region.pixels.bottom();
                })) {
                continue;
            }
            for (int channel = 0; channel < 3; ++channel) {
                // Neighbouring pixels differ, so a region that lands one pixel off is noticed: the
                // first channel is 202 at (5, 3) and 239 at (6, 3).
                sheet.pixel(x, y)[channel] =
                    static_cast<std::uint8_t>((x * 37 + y * 91 + channel * 13) % 256);
            }
            sheet.pixel(x, y)[3] = 255;
        }
    }
    const CutSheet cut =
        cutOut(sheet, regions, [](std::string_view name) { return name.starts_with("kept_"); });
    ASSERT_EQ(cut.kept.size(), 3);
    const std::vector<Bitmap> whole = mipmapsOf(sheet);
    const std::vector<Bitmap> ours = mipmapsOf(cut.pixels);
    for (const AtlasRegion& region : cut.kept) {
        // Looked up by name, so the test does not depend on the order in which the kept regions
        // come back.
        const Rect& was = std::ranges::find(regions, region.name, &AtlasRegion::name)->pixels;
        const int dx = static_cast<int>(region.pixels.x - was.x);
        const int dy = static_cast<int>(region.pixels.y - was.y);
        for (int level = 1; level <= 2; ++level) {
            const int step = 1 << level;
            // Starts at the block that holds the region's first pixel, which may lie outside the
            // region: at level 2, kept_a's 5 becomes 4. The pixels around a region therefore have
            // to be carried over with it.
            for (int y = static_cast<int>(was.y) / step * step; y < was.bottom(); y += step) {
                for (int x = static_cast<int>(was.x) / step * step; x < was.right(); x += step) {
                    // The list begins with the first halved level, hence the minus one. The two
                    // lookups meet the same block only if the region was moved by a multiple of
                    // the step, so by multiples of 4 to satisfy both levels.
                    const auto before = whole[level - 1].pixel(x / step, y / step);
                    const auto after = ours[level - 1].pixel((x + dx) / step, (y + dy) / step);
                    EXPECT_TRUE(std::ranges::equal(before, after))
                        << region.name << " at mip-map " << level << ", " << x << " × " << y;
                }
            }
        }
    }
}

/// Pages of a side that a stream has under these names, each with a preview of one pixel until it is read.
std::map<std::string, std::shared_ptr<TexturePage>>
streamed(PictureStream& stream, std::initializer_list<const char*> names, int side) {
    // The caller shares ownership of the pages, so a test can look at one or let go of it.
    std::map<std::string, std::shared_ptr<TexturePage>> pages;
    for (const std::string name : names) {
        pages[name] = std::make_shared<TexturePage>(PixelSize{side, side}, TexturePage::Options{});
        stream.add(name, pages[name], Texture::fromBitmap(Bitmap(1, 1)));
    }
    return pages;
}

TEST_F(ImagesTest, AStreamedPictureIsReadOnlyWhileItIsWantedAndOneAtATime) {
    std::vector<std::string> reads;
    PictureStream stream(workers, [&reads](const std::string& name) -> std::optional<Bitmap> {
        reads.push_back(name);
        return name == "damaged" ? std::nullopt : std::optional(Bitmap(4, 4));
    });
    auto pages = streamed(stream, {"near", "ahead", "far", "damaged"}, 4);
    int arrivals = 0;
    const Lifetime owner;
    stream.arrived.connect(owner, [&arrivals] { ++arrivals; });

    stream.keep({"near", "ahead"});
    run(test::VirtualTime::TURN);
    EXPECT_EQ(reads, std::vector<std::string>{"near"});
    run(test::VirtualTime::TURN);
    EXPECT_EQ(reads, (std::vector<std::string>{"near", "ahead"}));
    EXPECT_TRUE(stream.ready("near") && stream.ready("ahead"));
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(pages["ahead"]->fresh());

    // What is read after it stopped being wanted is dropped.
    stream.keep({"ahead", "far"});
    // Nothing runs between the two calls, so "far" is unwanted again before its pixels can arrive.
    // The two turns that follow are enough for a read that had already begun to end.
    stream.keep({"ahead"});
    run(2 * test::VirtualTime::TURN);
    EXPECT_TRUE(pages["near"]->released());
    EXPECT_TRUE(pages["far"]->released());
    EXPECT_FALSE(pages["far"]->fresh());
    EXPECT_FALSE(stream.ready("far"));
    EXPECT_FALSE(pages["ahead"]->released());
    EXPECT_EQ(arrivals, 2);

    // A file that does not read keeps its preview, and is not tried again and again.
    stream.keep({"damaged"});
    run(test::VirtualTime::TURN);
    stream.keep({"damaged"});
    run(test::VirtualTime::TURN);
    EXPECT_EQ(std::ranges::count(reads, "damaged"), 1);
    EXPECT_FALSE(stream.ready("damaged"));
    EXPECT_TRUE(stream.preview("damaged"));

    // A page that its group has let go of leaves the stream.
    pages["near"]->evict();
    // Evicting alone would leave the test's own share of the page, so that is dropped too.
    pages.erase("near");
    stream.keep({"near"});
    run(test::VirtualTime::TURN);
    EXPECT_FALSE(stream.preview("near"));
    EXPECT_EQ(std::ranges::count(reads, "near"), 1);
}

TEST_F(ImagesTest, AStreamedPictureShowsItsPreviewUntilItsPixelsAreAllHandedOver) {
    std::vector<std::string> reads;
    PictureStream stream(workers, [&reads](const std::string& name) -> std::optional<Bitmap> {
        reads.push_back(name);
        Bitmap opaque(8, 8);
        std::ranges::fill(opaque.bytes(), 0xFF);
        return opaque;
    });
    std::vector<std::pair<std::shared_ptr<TexturePage>, std::function<void()>>> handing;
    // Holds back the callback, so the test decides when the pixels count as handed over.
    stream.setHandOver([&handing](const std::shared_ptr<TexturePage>& page, std::function<void()> done) {
        handing.emplace_back(page, std::move(done));
    });
    auto pages = streamed(stream, {"near", "ahead"}, 8);
    int arrivals = 0;
    const Lifetime owner;
    stream.arrived.connect(owner, [&arrivals] { ++arrivals; });

    stream.keep({"near", "ahead"});
    run(2 * test::VirtualTime::TURN);
    ASSERT_EQ(handing.size(), 1U);
    EXPECT_EQ(handing[0].first, pages["near"]);
    EXPECT_FALSE(stream.ready("near"));
    EXPECT_EQ(arrivals, 0);
    // Its opacity came from the worker with its pixels.
    EXPECT_TRUE(pages["near"]->opaque({0, 0, 8, 8}));
    // The next is read only once the one before is on the graphics card.
    EXPECT_EQ(reads, std::vector<std::string>{"near"});

    // The callback is moved out before it is called: if the call led to another hand-over, the
    // vector could grow and move the function while it runs.
    std::exchange(handing[0].second, {})();
    EXPECT_TRUE(stream.ready("near"));
    EXPECT_EQ(arrivals, 1);
    run(test::VirtualTime::TURN);
    EXPECT_EQ(reads, (std::vector<std::string>{"near", "ahead"}));

    // One scrolled away from while it was handed over is let go of as soon as it is there.
    ASSERT_EQ(handing.size(), 2U);
    stream.keep({"near"});
    std::exchange(handing[1].second, {})();
    EXPECT_FALSE(stream.ready("ahead"));
    EXPECT_TRUE(pages["ahead"]->released());
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace lumora
