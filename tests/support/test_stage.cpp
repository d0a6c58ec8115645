/*
 * Loads real assets onto a stage and drives it by virtual time, so that tests can touch it,
 * photograph it and search its nodes. The constructor returns only once the queued assets are
 * loaded. Taps are drags without movement, and drags pass through run(), which moves the timers
 * first and then the stage. The free functions at the end walk a node tree to find what it shows.
 */
#include "support/test_stage.hpp"

#include "display/camera.hpp"
#include "display/image.hpp"
#include "display/text_field.hpp"
#include "platform/arithmetic.hpp"
#include "platform/image/image_codec.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/catalogue/sounds_config.hpp"
#include "support/paths.hpp"

namespace lumora::test {

TestStage::TestStage(const StageOptions& options)
    : store(buildDir() / "assets", workers, audio, log),
      sounds(store.sounds(), audio, time.scheduler, log,
             {assets::MUSIC_VOLUME, assets::SOUNDS_VOLUME, assets::SOUNDS_CONFIG}),
      stage({1.0 * options.size.width, 1.0 * options.size.height}, time.faults) {
    // Connected before anything is loaded, so that complaints made during the loading are
    // collected too.
    log.written.connect(lifetime_, [this](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::MissingContent) {
            missing.push_back(line);
        }
    });
    clips.addFolder(sourceDir() / "data" / "clips");
    root.setScale(viewport.totalScale);
    root.setY(viewport.stageY);

    for (const AssetEntry& entry : assetTable(options.highDefinition)) {
        if (!options.groups || std::ranges::count(*options.groups, entry.group) > 0) {
            store.enqueue(entry.file);
        }
    }
    // Only due work is run and the clock is not advanced, so loading takes no virtual time however
    // much is queued.
    while (!store.idle()) {
        time.scheduler.runDue();
    }
}

// Defined here because the header only declares Camera, and unique_ptr needs the complete type to
// delete it.
TestStage::~TestStage() = default;

void TestStage::run(Millis span) {
    for (Millis left = span; left > 0; left -= VirtualTime::TURN) {
        // The last step is cut to what is left: a span of 40 ms becomes frames of 16, 16 and 8 ms.
        const Millis step = std::min(left, VirtualTime::TURN);
        time.run(step);
        stage.tick(static_cast<double>(step) / MS_PER_SECOND);
    }
}

void TestStage::tap(Point point) {
    // With zero steps the loop in drag() is skipped, and so is its division by the step count: the
    // pointer goes down, one turn passes, and it goes up at the same point.
    drag(point, point, 0);
}

void TestStage::tap(const Node& node) {
    // The centre is taken once, before the press. A node that moves during the turn between press
    // and release is not followed.
    tap(root.toLocal(node.stageBounds().centre()));
}

void TestStage::drag(Point from, Point to, int steps) {
    stage.pointerDown(root.toStage(from));
    run(VirtualTime::TURN);
    for (int step = 1; step <= steps; ++step) {
        // Step 8 of 8 lands exactly on `to`. The default drag spends one turn on the press and one
        // on each move, 9 turns or 144 ms.
        stage.pointerMove(root.toStage(from + (to - from) * step / steps));
        run(VirtualTime::TURN);
    }
    // No time passes after the release, so a caller that waits for timers or animations started by
    // it has to call run().
    stage.pointerUp(root.toStage(to));
}

void TestStage::clear() {
    root.removeChildren();
    // A tick of no length gives the stage its frame after the removal without moving any clock.
    stage.tick(0);
}

Bitmap TestStage::shoot() {
    if (!camera_) {
        // Made at the first picture, with the size that the stage has then, and kept for later
        // ones.
        camera_ = std::make_unique<Camera>(PixelSize{toInt(stage.size().width), toInt(stage.size().height)});
    }
    return camera_->shoot(stage);
}

void TestStage::screenshot(const std::filesystem::path& file) {
    if (!savePng(shoot(), file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

const TextField* fieldSaying(const Node& node, std::string_view text) {
    // The node itself is tried before its children, and each child's whole subtree before the next
    // child, so the first match in tree order wins.
    if (const auto* field = dynamic_cast<const TextField*>(&node);
        field != nullptr && field->text() == text) {
        return field;
    }
    for (const auto& child : node.children()) {
        if (const TextField* found = fieldSaying(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

const Image* findPicture(const Node& node, const Texture& picture) {
    const auto* image = dynamic_cast<const Image*>(&node);
    // Compares the page and the top left corner of the region, not the Texture objects, so
    // separately made textures for the same place on a page match. The width and height play no
    // part.
    if (image != nullptr && image->texture().page() == picture.page() &&
        image->texture().coordinates().left == picture.coordinates().left &&
        image->texture().coordinates().top == picture.coordinates().top) {
        return image;
    }
    for (const auto& child : node.children()) {
        if (const Image* found = findPicture(*child, picture)) {
            return found;
        }
    }
    return nullptr;
}

bool showsPicture(const Node& node, const Texture& picture) {
    return findPicture(node, picture) != nullptr;
}

} // namespace lumora::test
