#pragma once

#include "platform/bitmap.hpp"
#include "resources/images/picture_stream.hpp"
#include "resources/images/texture_store.hpp"
#include "resources/loading/asset_file.hpp"
#include "resources/sound/sound_bank.hpp"

#include <deque>
#include <filesystem>
#include <functional>

namespace lumora {

class Workers;

/// Everything that is loaded, and the queue that fills it. Files are decoded off the main thread, two at a
/// time, but only one of them a picture: a picture is read once the one before has been kept, and a renderer
/// that hears `pictureKept` takes its pixels then, so that no two of them wait in main memory at once.
class AssetStore {
public:
    static constexpr int FILES_AT_A_TIME = 2;

    AssetStore(std::filesystem::path folder, Workers& workers, Audio& audio, Log& log);

    [[nodiscard]] TextureStore& textures() { return textures_; }
    [[nodiscard]] const SoundBank& sounds() const { return sounds_; }
    [[nodiscard]] PictureStream& pictures() { return pictures_; }

    /// Starts to load it as soon as there is room.
    void enqueue(AssetFile file);
    [[nodiscard]] bool idle() const { return loading_ == 0; }

    /// Reads a PNG that belongs to no group at once, into main memory: an avatar, the window's icon.
    /// Empty, and reported, when that fails.
    [[nodiscard]] Bitmap loadPicture(std::string_view name) const;
    /// Reads such pictures on any thread, without a report: empty where one fails.
    [[nodiscard]] std::function<Bitmap(const std::string&)> pictureReader() const;

    /// A file was missing or damaged, and nothing of it was kept.
    Signal<AssetFile> failed;
    /// A picture's pixels are in main memory, until a renderer takes them.
    Signal<std::shared_ptr<TexturePage>> pictureKept;
    /// The same, of a packed picture that a screen in view asked for: a renderer may take them a band at a
    /// time, since it draws nothing of them before they have all come.
    Signal<std::shared_ptr<TexturePage>> pictureUnpacked;
    /// Pictures have been let go of, just before a load begins: a renderer that frees them now keeps them
    /// from taking memory beside the new ones.
    Signal<> madeRoom;

private:
    struct Decoded;

    void loadNext();
    [[nodiscard]] bool keep(const AssetFile& file, Decoded decoded);
    [[nodiscard]] bool keepPacked(const AssetFile& file, Decoded decoded);
    void keepStreamed(const AssetFile& file, Bitmap preview);

    std::filesystem::path folder_;
    Workers& workers_;
    Audio& audio_;
    Log& log_;
    TextureStore textures_;
    PictureStream pictures_;
    SoundBank sounds_;
    std::deque<AssetFile> queue_;
    int loading_ = 0;
    bool readingPicture_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
