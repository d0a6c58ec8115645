/*
 * Holds textures by name, with whole sheets and the regions cut from them side by side in one map.
 * Packed pages are registered along with their file, and the unpacker is called for them only when
 * they are first needed: for a spare sheet as soon as one of its textures is looked up, for others
 * when unpack() is called. Removing a sheet evicts its pages and drops every name that lies on
 * them.
 */
#include "resources/images/texture_store.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace lumora {

Texture TextureStore::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    if (found == textures_.end()) {
        return {};
    }
    const auto& page = found->second.page();
    if (page && std::ranges::any_of(spares_, [&page](const auto& spare) { return spare.second == page; })) {
        unpack(found->second);
    }
    return found->second;
}

void TextureStore::add(const std::string& name, const Texture& whole, std::span<const AtlasRegion> regions) {
    textures_[name] = whole;
    // Regions come in pixels but textures are cut in units: at a scale of 0.5, 100 pixels become
    // 200 units.
    const double scale = whole ? whole.page()->options().scale : 1;
    const auto inUnits = [scale](const Rect& pixels) {
        return Rect{pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
    };
    for (const auto& [region, pixels, shown] : regions) {
        Texture texture = whole.region(inUnits(pixels));
        if (!shown.empty()) {
            std::vector<Rect> parts;
            std::ranges::transform(shown, std::back_inserter(parts), inUnits);
            texture = texture.trimmed(std::move(parts));
        }
        textures_[region] = std::move(texture);
    }
}

void TextureStore::addPacked(const std::string& name, const Texture& whole,
                             std::span<const AtlasRegion> regions, std::filesystem::path file) {
    add(name, whole, regions);
    if (whole) {
        packed_[whole.page()] = std::move(file);
    }
}

void TextureStore::addSpare(const std::string& name, const Texture& whole,
                            std::span<const AtlasRegion> regions, std::filesystem::path file) {
    // Fetched before add(), which points the name at the spare.
    const Texture sheet = getTexture(name);
    // Its regions, but not its name, which stays the cut sheet's.
    add(name, whole, regions);
    textures_[name] = sheet;
    spares_[name] = whole.page();
    packed_[whole.page()] = std::move(file);
}

void TextureStore::unpack(const Texture& texture) const {
    const auto found = packed_.find(texture.page());
    if (found == packed_.end()) {
        return;
    }
    auto [page, file] = std::move(*found);
    // Erased before the unpacker runs, so a second call for the same page finds nothing and its
    // file is handed over once.
    packed_.erase(found);
    if (unpacker_) {
        unpacker_(page, std::move(file));
    }
}

void TextureStore::remove(std::string_view name) {
    // One name can stand for two pages, the cut sheet and its spare. They are collected first,
    // since the loop below erases the very entries they were found through.
    std::vector<std::shared_ptr<TexturePage>> pages;
    if (const auto found = textures_.find(name); found != textures_.end() && found->second) {
        pages.push_back(found->second.page());
    }
    if (const auto spare = spares_.find(name); spare != spares_.end()) {
        pages.push_back(spare->second);
        spares_.erase(spare);
    }
    for (const auto& page : pages) {
        packed_.erase(page);
        page->evict();
        std::erase_if(textures_, [&page](const auto& entry) { return entry.second.page() == page; });
    }
}

void TextureStore::registerTexture(const std::string& name, const Texture& texture, int memorySize) {
    add(name, texture);
    registeredMemory_ += memorySize != 0 ? memorySize : calculateMemorySize(texture);
}

int TextureStore::calculateMemorySize(const Texture& texture) {
    struct Step {
        int widerThan;
        int kilobytes;
    };
    // Ordered from widest to narrowest, because the first match wins. The bounds are exclusive: a
    // width of 1024 counts as 6192 and 1025 as 24576. An empty texture has width 0, matches no
    // step and counts as 0.
    constexpr std::array<Step, 6> STEPS{
        {{2048, 98304}, {1024, 24576}, {512, 6192}, {256, 1536}, {128, 384}, {0, 96}}};
    const int width = texture ? texture.page()->width() : 0;
    for (const Step& step : STEPS) {
        if (width > step.widerThan) {
            return step.kilobytes;
        }
    }
    return 0;
}

} // namespace lumora
