#pragma once

#include "core/avatar_id.hpp"
#include "display/image.hpp"
#include "platform/lifetime.hpp"
#include "platform/signal.hpp"
#include "platform/timer.hpp"
#include "services/avatars/avatar_atlas.hpp"
#include "services/avatars/avatar_loader.hpp"
#include "services/avatars/avatar_pictures.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lumora {

/// Turns an avatar id into a picture. All of them lie on one texture, so any number draw in one batch. A
/// picture from the web shows as the placeholder until it has arrived, and then appears by itself. The
/// built-in pictures are read and laid out on a worker, since that takes a good part of a frame.
class AvatarManager {
public:
    static constexpr int AVATAR_SIZE = AvatarAtlas::AVATAR_SIZE;
    /// Pictures tend to arrive in bursts, and each upload makes the mip-maps anew.
    static constexpr Millis REFRESH_DELAY = 1500;

    /// `stageScale` is the pixels to a design unit: a small window needs only a quarter of the texture.
    /// `pictures` is called on a worker, and gives an empty picture for one that it cannot read.
    AvatarManager(const AvatarPictures& pictures, HttpClient& http, Workers& workers, Scheduler& scheduler,
                  Log& log, double stageScale = 1);

    /// An untouchable image with its pivot at its centre, at a scale of 1.9: `parent.adopt(getImage(id))`.
    [[nodiscard]] std::unique_ptr<Image> getImage(std::string_view id = {});
    /// The built-in avatars are numbered from 0 to one less than this.
    [[nodiscard]] static constexpr int getAvatarsCount() { return AVATARS_COUNT; }

    /// For the account of texture memory.
    [[nodiscard]] const Texture& texture() const { return atlas_.texture(); }

    /// The atlas has its pixels, in main memory until a renderer takes them: a renderer may take them a band
    /// at a time, since it draws nothing of them before they have all come.
    Signal<std::shared_ptr<TexturePage>> atlasPainted;

private:
    [[nodiscard]] int cellOf(std::string_view id);
    void paint(const AvatarPictures& pictures, Workers& workers, int pixelsPerUnit);

    AvatarAtlas atlas_;
    AvatarLoader loader_;
    Log& log_;
    /// By cell: the built-in id or the address that it shows. Cells are never freed.
    std::vector<std::string> avatars_;
    Timer refresh_;
    Lifetime lifetime_;
};

} // namespace lumora
