#pragma once

#include "display/clips/clip_library.hpp"
#include "display/stage.hpp"
#include "display/viewport.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/pixel_size.hpp"
#include "platform/workers.hpp"
#include "resources/animation/anim_manager.hpp"
#include "resources/images/image_factory.hpp"
#include "resources/loading/asset_store.hpp"
#include "resources/loading/asset_table.hpp"
#include "resources/sound/sound_manager.hpp"
#include "support/virtual_time.hpp"

namespace lumora {
class Camera;
class TextField;
class Texture;
} // namespace lumora

namespace lumora::test {

struct StageOptions {
    PixelSize size{768, 1024};
    bool highDefinition = false;
    /// None given means all. Naming only those needed makes a test start sooner.
    std::optional<std::vector<AssetGroup>> groups;
};

/// A stage on virtual time, with the game's real pictures, clips and (silent) sounds loaded.
///
/// Nodes under `root` are destroyed with this object, so if they borrow from objects made after it, call
/// `clear` before those go.
class TestStage {
    // Before the stage, whose nodes may use it as they go.
    Lifetime lifetime_;

public:
    explicit TestStage(const StageOptions& options = {});
    ~TestStage();

    /// Lets that much time pass, with timers and frames.
    void run(Millis span);
    /// Through the real touch path. Points are in design units.
    void tap(Point point);
    void tap(const Node& node);
    void drag(Point from, Point to, int steps = 8);
    /// Destroys everything under `root` now.
    void clear();

    [[nodiscard]] Bitmap shoot();
    void screenshot(const std::filesystem::path& file);

    VirtualTime time;
    Log log;
    /// Every line about a texture, clip, sound or string that was asked for and is not there.
    std::vector<std::string> missing;
    CosmeticRandom random{1};
    SilentAudio audio{time.scheduler};
    InlineWorkers workers{time.scheduler};

    AssetStore store;
    ImageFactory images{store.textures(), store.pictures(), log};
    SoundManager sounds;
    ClipLibrary clips{log};
    AnimManager animations{clips, store.textures(), time.clock, log};

    Stage stage;
    const Viewport viewport = Viewport::fitting(stage.size());
    /// In design units.
    Node& root = stage.scene().add("root");

private:
    std::unique_ptr<Camera> camera_;
};

/// The first text field at or under `node` that says `text`, or null.
[[nodiscard]] const TextField* fieldSaying(const Node& node, std::string_view text);
/// The first image at or under `node` that shows that part of a page, or null.
[[nodiscard]] const Image* findPicture(const Node& node, const Texture& picture);
/// Whether an image at or under `node` shows that part of a page.
[[nodiscard]] bool showsPicture(const Node& node, const Texture& picture);

} // namespace lumora::test
