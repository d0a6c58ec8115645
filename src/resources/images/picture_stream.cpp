#include "resources/images/picture_stream.hpp"

#include "platform/workers.hpp"

#include <algorithm>

namespace lumora {

/// What a worker makes of a picture's file: its pixels, and which parts of them let nothing through, which
/// reading every pixel again on the main thread would cost a frame a millisecond or more.
struct PictureStream::Read {
    std::optional<Bitmap> pixels;
    TexturePage::Opacity opacity;
};

PictureStream::PictureStream(Workers& workers, Reader reader)
    : workers_(workers),
      reader_(std::move(reader)),
      handOver_([](const std::shared_ptr<TexturePage>&, const std::function<void()>& done) { done(); }) {}

void PictureStream::setHandOver(HandOver handOver) {
    handOver_ = std::move(handOver);
}

void PictureStream::add(const std::string& name, const std::shared_ptr<TexturePage>& page, Texture preview) {
    forgetGone();
    page->release();
    entries_[name] = {.page = page, .preview = std::move(preview)};
}

Texture PictureStream::preview(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && !found->second.page.expired() ? found->second.preview : Texture();
}

bool PictureStream::ready(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.ready && !found->second.page.expired();
}

void PictureStream::keep(std::vector<std::string> names) {
    forgetGone();
    wanted_ = std::move(names);
    for (auto& [name, entry] : entries_) {
        if (entry.ready && std::ranges::find(wanted_, name) == wanted_.end()) {
            entry.ready = false;
            entry.page.lock()->release();
        }
    }
    readNext();
}

void PictureStream::readNext() {
    if (reading_) {
        return;
    }
    const auto next = std::ranges::find_if(wanted_, [this](const std::string& name) {
        const auto found = entries_.find(name);
        return found != entries_.end() && !found->second.ready && !found->second.failed &&
               !found->second.page.expired();
    });
    if (next == wanted_.end()) {
        return;
    }
    reading_ = true;
    workers_.run(
        lifetime_,
        [reader = reader_, name = *next] {
            Read read{reader(name)};
            if (read.pixels) {
                read.opacity = TexturePage::Opacity::of(*read.pixels);
            }
            return read;
        },
        [this, name = *next](Read read) { received(name, std::move(read)); });
}

void PictureStream::received(const std::string& name, Read read) {
    const auto found = entries_.find(name);
    const auto page = found != entries_.end() ? found->second.page.lock() : nullptr;
    // It may have been let go, or scrolled away from, while it was read.
    if (page && !page->evicted() && std::ranges::find(wanted_, name) != wanted_.end()) {
        found->second.failed = !read.pixels;
        if (read.pixels) {
            page->upload(std::move(*read.pixels), std::move(read.opacity));
            // The preview stays until the last of its pixels is on the graphics card, and the next picture
            // is read only then, so that no two wait in main memory at once.
            handOver_(page, lifetime_.guard([this, name, generation = page->generation()] {
                handedOver(name, generation);
            }));
            return;
        }
    }
    reading_ = false;
    readNext();
}

void PictureStream::handedOver(const std::string& name, std::uint64_t generation) {
    reading_ = false;
    const auto found = entries_.find(name);
    const auto page = found != entries_.end() ? found->second.page.lock() : nullptr;
    if (page && !page->evicted() && page->generation() == generation) {
        if (std::ranges::find(wanted_, name) != wanted_.end()) {
            found->second.ready = true;
            arrived.emit();
        } else {
            // Scrolled away from while it was handed over.
            page->release();
        }
    }
    readNext();
}

void PictureStream::forgetGone() {
    std::erase_if(entries_, [](const auto& entry) {
        const auto page = entry.second.page.lock();
        return !page || page->evicted();
    });
}

} // namespace lumora
