#pragma once

#include "display/texture.hpp"
#include "platform/lifetime.hpp"
#include "platform/signal.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Workers;

/// Pictures of which only a few are shown at a time, such as the scenery of a long map. Each is read from its
/// file on a worker only while it is wanted, and its pixels are let go as soon as it is not; a small preview,
/// read with its group, stands in meanwhile. Pictures are read one at a time, so that no more than one is
/// ever decoded beside those on the graphics card.
class PictureStream {
public:
    using Reader = std::function<std::optional<Bitmap>(const std::string& name)>;
    /// Hands a page's new pixels to the graphics card, and calls `done` once they are all there, or once the
    /// page has changed or gone meanwhile: always once, there and then or later.
    using HandOver =
        std::function<void(const std::shared_ptr<TexturePage>& page, std::function<void()> done)>;

    PictureStream(Workers& workers, Reader reader);

    /// Until one is given, pixels count as handed over as soon as they are read.
    void setHandOver(HandOver handOver);

    /// `page` has no pixels until it is wanted. It leaves the stream when the store lets go of it.
    void add(const std::string& name, const std::shared_ptr<TexturePage>& page, Texture preview);
    /// Empty for a picture that is not streamed.
    [[nodiscard]] Texture preview(std::string_view name) const;
    /// Whether its own pixels are there to be drawn: read, and wholly handed over.
    [[nodiscard]] bool ready(std::string_view name) const;

    /// Reads those that are not held, in the order given, and lets go of every other.
    void keep(std::vector<std::string> names);

    /// A picture's pixels have come.
    Signal<> arrived;

private:
    struct Entry {
        std::weak_ptr<TexturePage> page;
        Texture preview;
        bool ready = false;
        /// Its file would not read: the preview stays.
        bool failed = false;
    };

    void readNext();
    void forgetGone();
    struct Read;
    void received(const std::string& name, Read read);
    void handedOver(const std::string& name, std::uint64_t generation);

    Workers& workers_;
    Reader reader_;
    HandOver handOver_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> wanted_;
    /// From the start of a read until its pixels have been handed over.
    bool reading_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
