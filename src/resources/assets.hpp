#pragma once

#include "display/node.hpp"
#include "platform/timer.hpp"
#include "resources/loading/asset_groups.hpp"

namespace lumora {

class BackKey;
class Stage;

/// The loader, and the curtain that hides its work: a cover that fades in over the old screen, stays while
/// the queued groups load, and fades out once the new screen says that it is ready. It keeps itself in
/// front of its siblings. Its events bubble, and their listeners may start the next load.
class Assets : public Node {
public:
    enum LoadingResult { LOADING_ERROR, LOADING_SUCCESS };

    /// The curtain is opaque, and nothing has been evicted yet: the moment to hide the old screen.
    struct LoadingStart {
        static constexpr std::string_view NAME = "AssetsLoadingStart";
    };
    /// The new screen is to be shown whatever the result: fallbacks stand in for the files that failed,
    /// and the next load of their group tries them again.
    struct LoadingComplete {
        static constexpr std::string_view NAME = "AssetsLoadingComplete";
        LoadingResult result = LOADING_SUCCESS;
    };
    /// The curtain has faded out, and the back key works again. Nothing answers: the screen is already shown.
    struct LoadingFinish {
        static constexpr std::string_view NAME = "AssetsLoadingHide";
    };

    struct LoadOptions {
        /// Opaque at once.
        bool fastStart = false;
        /// Fades out without waiting for `loadHide`.
        bool autoHideLoader = false;
        bool visibleFlag = true;
    };

    static constexpr Millis DELAY_LOADSTART = 10;
    static constexpr Millis DELAY_LOADWAIT = 500;
    static constexpr Millis DELAY_LOADFINISH = 500;
    /// What a screen allows the curtain to clear in.
    static constexpr Millis FADE_TIME = 500 + DELAY_LOADFINISH;

    /// Covers a bare stage as the curtain covers the game's first frame, before anything has loaded: what a
    /// window shows while the game is still being built.
    static void coverStage(Stage& stage);

    /// `loaderText` follows the curtain's alpha and visibility.
    Assets(AssetStore& store, bool highDefinition, Scheduler& scheduler, BackKey& backKey,
           Handle<Node> loaderText = {});

    /// Only queues: several groups may gather for one `loadStart`.
    void load(AssetGroup group);
    /// With the pictures of the guardian that stands on its board, if any (`AssetGroups::load`).
    void load(const LevelData& level, const std::vector<std::string>& guardian = {});
    /// Only releases: files are evicted when a later load finds the budget exceeded.
    void unload(AssetGroup group) { groups_.unload(group); }
    void unload(const LevelData& level) { groups_.unload(level); }
    void freeMemory() { groups_.freeMemory(); }
    [[nodiscard]] int currentMemory() const { return groups_.currentMemory(); }

    void loadStart(LoadOptions options);
    void loadStart() { loadStart({}); }
    /// During a load, the curtain goes as soon as that has completed.
    void loadHide();
    [[nodiscard]] bool isLoading() const { return loading_; }
    void toFront() { bringToFront(); }

private:
    /// One tick of the running step, given how much of a fade has passed since the tick before.
    using Step = void (Assets::*)(double fade);

    void startStep(Step step, Millis delay);
    void tick();
    void showStep(double fade);
    void waitStep(double fade);
    void hideStep(double fade);
    void setCover(double alpha);
    void setShown(bool shown);

    AssetGroups groups_;
    const Clock& clock_;
    BackKey& backKey_;
    Handle<Node> loaderText_;
    bool loading_ = false;
    bool autoHide_ = false;
    Step step_ = nullptr;
    Millis stepDue_ = 0;
    Millis lastTick_ = 0;
    Timer timer_;
};

} // namespace lumora
