#include "resources/images/picture_stream.hpp"

#include "platform/workers.hpp"

#include <algorithm>

namespace lumora {

PictureStream::PictureStream(Workers& workers, Reader reader)
    : workers_(workers), reader_(std::move(reader)) {}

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
        lifetime_, [reader = reader_, name = *next] { return reader(name); },
        [this, name = *next](std::optional<Bitmap> pixels) { received(name, std::move(pixels)); });
}

void PictureStream::received(const std::string& name, std::optional<Bitmap> pixels) {
    reading_ = false;
    const auto found = entries_.find(name);
    const auto page = found != entries_.end() ? found->second.page.lock() : nullptr;
    // It may have been let go, or scrolled away from, while it was read.
    if (page && !page->evicted() && std::ranges::find(wanted_, name) != wanted_.end()) {
        found->second.failed = !pixels;
        if (pixels) {
            page->upload(std::move(*pixels));
            found->second.ready = true;
            arrived.emit();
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
