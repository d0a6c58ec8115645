/*
 * Tests how avatar ids become pictures on one shared texture page. Built-in faces are laid out by
 * worker jobs, while a web id answers the placeholder until its photo has been fetched, decoded
 * and patched into a cell. The fixture keeps in `shown` what has been uploaded: takeUpload()
 * brings it up to date, and redOf() asks for an id and reads one pixel there. A test therefore
 * asks, lets the clock run, takes the upload and asks again.
 */
#include "platform/arithmetic.hpp"
#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/log.hpp"
#include "platform/text/numbers.hpp"
#include "platform/workers.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "support/fake_http.hpp"
#include "support/paths.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace lumora::test {
namespace {

// Each test picture is told from the others by its red.
constexpr int PLACEHOLDER = 200;
// The numbered faces are painted with their own number, 0 to 12, so these values must stay above
// that range.
constexpr int FRAME = 210;
constexpr int PHOTO = 220;
constexpr int PHOTO_EDGE = 230;

Bitmap filled(int width, int height, int red) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixel(x, y)[0] = static_cast<std::uint8_t>(red);
            picture.pixel(x, y)[3] = 255;
        }
    }
    return picture;
}

Bitmap builtIn(const std::string& name) {
    if (name == "avatar_frame") {
        Bitmap frame = filled(120, 120, FRAME);
        // The hole of 88 pixels leaves a border of 16 on each side: 16 + 88 + 16 = 120.
        copyInto(frame, Bitmap(88, 88), 16, 16);
        return frame;
    }
    // "avatar_5" gets red 5, and a name with no number after its underscore gets the placeholder's
    // red.
    return filled(120, 120, parseInt(name.substr(name.find('_') + 1)).value_or(PLACEHOLDER));
}

class AvatarsTest : public testing::Test {
protected:
    AvatarsTest() {
        time.run(VirtualTime::TURN);
        takeUpload();
    }

    bool takeUpload() {
        auto pending = avatars.texture().page()->takePending();
        // A whole page replaces the old one, and the patches then go on top of it in their order.
        shown = pending.value_or(shown);
        const auto patches = avatars.texture().page()->takePatches();
        for (const auto& [pixels, x, y] : patches) {
            copyInto(shown, pixels, x, y);
        }
        return pending || !patches.empty();
    }

    /// Of the pixel that many pixels right of the picture's centre.
    int redOf(const std::string& id, int offset = 0) {
        // Asking for the image is also what starts the download of a web id, so some tests call
        // redOf() for that alone.
        const auto edges = avatars.getImage(id)->texture().coordinates();
        return shown.pixel(nearestInt((edges.left + edges.right) / 2 * shown.width()) + offset,
                           nearestInt((edges.top + edges.bottom) / 2 * shown.height()))[0];
    }

    VirtualTime time;
    FakeHttp http{time.scheduler};
    InlineWorkers workers{time.scheduler};
    Log log;
    AvatarManager avatars{builtIn, http, workers, time.scheduler, log};
    Bitmap shown;
    Lifetime life;
};

TEST_F(AvatarsTest, EachFormOfIdFindsItsPicture) {
    // 12 is the last face, so 13 falls back to the placeholder. "httpx:" begins like a web address
    // but is not one, and none of these ids may start a request.
    const std::pair<const char*, int> cases[] = {
        {"", PLACEHOLDER},
        {"0", 0},
        {"3", 3},
        {"#def#3", 3},
        {"12", 12},
        {"13", PLACEHOLDER},
        {"ftp://a.invalid/me.png", PLACEHOLDER},
        {"httpx:///etc/passwd", PLACEHOLDER},
    };
    for (const auto& [id, red] : cases) {
        EXPECT_EQ(redOf(id), red) << id;
    }
    EXPECT_TRUE(http.requests.empty());

    const auto image = avatars.getImage();
    // Half of 114 is 57: the picture is centred on its own origin.
    EXPECT_DOUBLE_EQ(image->bounds().x, -57);
    EXPECT_DOUBLE_EQ(image->width(), 114);
}

/// Holds each job until the test does it, on a thread of its own.
class HeldWorkers final : public Workers {
public:
    void finishAll() {
        // The list is taken out first, so a job that finish() submits waits for the next call. The
        // work is joined before finish(), which runs on the caller's thread and can use its
        // results.
        for (auto& [work, finish] : std::exchange(jobs_, {})) {
            std::thread(work).join();
            finish();
        }
    }

private:
    void submit(const Lifetime& /*owner*/, std::function<void()> work,
                std::function<void()> finish) override {
        jobs_.emplace_back(std::move(work), std::move(finish));
    }

    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs_;
};

TEST_F(AvatarsTest, TheBuiltInPicturesAreReadAndLaidOutOnAWorker) {
    HeldWorkers held;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> readOnMain;
    std::vector<std::string> logged;
    log.written.connect(life, [&](Log::Severity, const std::string& text) { logged.push_back(text); });
    AvatarManager late(
        [&](const std::string& name) {
            // Only calls on the main thread are recorded, so the list has to stay empty and no
            // worker thread writes to it.
            if (std::this_thread::get_id() == mainThread) {
                readOnMain.push_back(name);
            }
            return name == "avatar_5" ? Bitmap() : builtIn(name);
        },
        http, held, time.scheduler, log);
    EXPECT_FALSE(late.texture().page()->fresh());
    held.finishAll();
    EXPECT_TRUE(readOnMain.empty());

    Bitmap sheet = late.texture().page()->takePending().value_or(Bitmap());
    ASSERT_EQ(sheet.width(), AvatarAtlas::AVATAR_TEXTURE_SIZE * AvatarAtlas::FINEST);
    EXPECT_FALSE(late.texture().page()->takeMipmaps().empty());
    const auto redAt = [&](const std::string& id) {
        const auto edges = late.getImage(id)->texture().coordinates();
        return sheet.pixel(nearestInt((edges.left + edges.right) / 2 * sheet.width()),
                           nearestInt((edges.top + edges.bottom) / 2 * sheet.height()))[0];
    };
    EXPECT_EQ(redAt("4"), 4);
    // The missing picture leaves its cell blank instead of showing the placeholder, and costs one
    // line in the log.
    EXPECT_EQ(redAt("5"), 0);
    EXPECT_EQ(redAt("12"), 12);
    EXPECT_EQ(redAt(""), PLACEHOLDER);
    EXPECT_EQ(logged, std::vector<std::string>{"WARNING! Assets, picture 'avatar_5' not found!"});
}

TEST_F(AvatarsTest, AWidePhotoIsCutToItsFrameAndSparesItsNeighbours) {
    Bitmap photo = filled(400, 50, PHOTO_EDGE);
    // (400 - 50) / 2 = 175 puts the square in the middle. PHOTO_EDGE on both sides of it would
    // show inside the frame if the photo were squeezed or cut off centre.
    copyInto(photo, filled(50, 50, PHOTO), 175, 0);
    const std::string url = "HTTP://a.invalid/me.png";
    EXPECT_EQ(redOf(url), PLACEHOLDER);
    EXPECT_EQ(redOf(url), PLACEHOLDER);
    ASSERT_EQ(http.requests.size(), 1U);

    http.answerLast(FakeHttp::reply(encodePng(photo)));
    time.run(2000);
    takeUpload();
    EXPECT_EQ(redOf(url), PHOTO);
    // The hole reaches 88 / 2 = 44 pixels from the centre, so 43 still shows the photo. The frame
    // ends at 60, 62 lies in the gap between cells and 70 in the next cell.
    EXPECT_EQ(redOf(url, 43), PHOTO);
    EXPECT_EQ(redOf(url, 44), FRAME);
    EXPECT_EQ(redOf(url, 62), 0);
    EXPECT_EQ(redOf("12", 50), 12);
    EXPECT_EQ(redOf(url, 70), PLACEHOLDER);
}

TEST_F(AvatarsTest, ABurstOfPhotosIsUploadedOnce) {
    http.server = [](const HttpRequest&) { return FakeHttp::reply(encodePng(filled(8, 8, PHOTO))); };
    for (const char* url : {"https://a.invalid/1", "https://a.invalid/2", "https://a.invalid/3"}) {
        redOf(url);
        // Each photo starts the wait anew: 1400 ms after the third there is still no upload,
        // though the first was asked for 4200 ms ago. Another 200 ms bring them all at once.
        time.run(1400);
        EXPECT_FALSE(takeUpload());
    }
    time.run(200);
    EXPECT_TRUE(takeUpload());
    EXPECT_EQ(redOf("https://a.invalid/1"), PHOTO);
}

TEST_F(AvatarsTest, WhatCannotBeShownLeavesThePlaceholderAndIsNotFetchedAgain) {
    const std::string png = encodePng(filled(8, 8, PHOTO));
    const std::string refusedJpeg =
        readFile(sourceDir() / "tools/fuzz/cases/pictures/found_refused_frame.jpg").value();
    // The status counts as well as the body, so a good picture under 404 is refused. The picture
    // of 2049 by 2048 is refused for its dimensions, although it is a proper PNG.
    const HttpResponse replies[] = {FakeHttp::failure(HttpFailure::TooLarge), FakeHttp::reply(png, 404),
                                    FakeHttp::reply("<html>"), FakeHttp::reply(encodePng(Bitmap(2049, 2048))),
                                    // A frame header that the decoder refuses.
                                    FakeHttp::reply(refusedJpeg)};
    for (const HttpResponse& reply : replies) {
        // The number of requests so far makes each address new. redOf() is called twice for it,
        // and the total below shows that the second call sent nothing.
        const std::string url = "https://a.invalid/" + std::to_string(http.requests.size());
        redOf(url);
        http.answerLast(reply);
        time.run(2000);
        EXPECT_FALSE(takeUpload());
        EXPECT_EQ(redOf(url), PLACEHOLDER);
    }
    EXPECT_EQ(http.requests.size(), std::size(replies));
    EXPECT_EQ(http.requests[0].maxResponseBytes, AvatarLoader::MAX_BYTES);
    EXPECT_EQ(http.requests[0].timeLimit, AvatarLoader::TIME_LIMIT);
}

TEST_F(AvatarsTest, AFullAtlasAnswersThePlaceholderAndLoadsNoMore) {
    for (int index = 0; index < AvatarAtlas::CELLS; ++index) {
        EXPECT_EQ(redOf("https://a.invalid/" + std::to_string(index)), PLACEHOLDER);
    }
    // The built-in faces and the placeholder hold cells of their own, so that many addresses find
    // no room and send nothing.
    EXPECT_EQ(std::ssize(http.requests), AvatarAtlas::CELLS - AVATARS_COUNT - 1);
}

TEST(AvatarIds, StrangersGetEveryFaceButTheSilhouetteAndNeverTheSameTwiceRunning) {
    CosmeticRandom random(1);
    std::set<std::string> seen;
    std::string previous;
    for (int draw = 0; draw < 500; ++draw) {
        const std::string id = getRandomAvatarAfter(random, previous);
        EXPECT_TRUE(isDefaultAvatar(id));
        // exchange() answers the draw before while it stores this one, so each draw is compared
        // with its neighbour.
        EXPECT_NE(std::exchange(previous, id), id);
        seen.insert(trimAvatarPrefix(id));
    }
    EXPECT_EQ(std::ssize(seen), AVATARS_COUNT - 1);
    EXPECT_FALSE(seen.contains("0"));
}

} // namespace
} // namespace lumora::test
