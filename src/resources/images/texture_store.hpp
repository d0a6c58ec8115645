#pragma once

#include "display/atlas.hpp"
#include "display/bitmap_font.hpp"
#include "display/texture.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

/// The pictures that are loaded, by name: whole images, and the regions of atlases. It also holds the fonts.
class TextureStore {
public:
    /// Empty when it is not loaded.
    [[nodiscard]] Texture getTexture(std::string_view name) const;
    /// Null until it is loaded.
    [[nodiscard]] const Font& font() const { return font_; }
    /// Null until it is loaded.
    [[nodiscard]] const Font& plainFont() const { return plainFont_; }

    /// Replaces a picture of the same name.
    void add(const std::string& name, const Texture& whole, std::span<const AtlasRegion> regions = {});
    /// The same for a sheet that may never be shown: its page has no pixels until `unpack` first asks for
    /// them, and they are made then from `file`, read again.
    void addPacked(const std::string& name, const Texture& whole, std::span<const AtlasRegion> regions,
                   std::filesystem::path file);
    /// The regions that a sheet cut at its load left out (`AssetFile::kept`), on a page of the whole sheet's
    /// size whose pixels are made from `file`, which is read again for them. Looking one of them up unpacks
    /// it, so that a picture that the cut did not foresee still shows, a moment later. `remove` of the
    /// sheet's name frees it too.
    void addSpare(const std::string& name, const Texture& whole, std::span<const AtlasRegion> regions,
                  std::filesystem::path file);
    /// Has the pixels of a packed texture's page made from its file, once; they come later, through the
    /// unpacker. Nothing for any other texture.
    void unpack(const Texture& texture) const;
    using Unpacker =
        std::function<void(const std::shared_ptr<TexturePage>& page, std::filesystem::path file)>;
    void setUnpacker(Unpacker unpacker) { unpacker_ = std::move(unpacker); }
    /// Frees a picture and its regions. Images that still show them draw nothing.
    void remove(std::string_view name);
    void setFont(Font font) { font_ = std::move(font); }
    void setPlainFont(Font font) { plainFont_ = std::move(font); }

    /// Adds a texture made at run time, which counts against the budget for good: `memorySize` kilobytes,
    /// or an estimate by its width.
    void registerTexture(const std::string& name, const Texture& texture, int memorySize = 0);
    [[nodiscard]] int registeredMemory() const { return registeredMemory_; }
    [[nodiscard]] static int calculateMemorySize(const Texture& texture);

private:
    std::map<std::string, Texture, std::less<>> textures_;
    /// The files of the packed pages, by page; mutable, as a lookup may unpack.
    mutable std::map<std::shared_ptr<TexturePage>, std::filesystem::path> packed_;
    /// The pages of the regions that cut sheets left out, by the sheet's name.
    std::map<std::string, std::shared_ptr<TexturePage>, std::less<>> spares_;
    Unpacker unpacker_;
    Font font_;
    Font plainFont_;
    int registeredMemory_ = 0;
};

} // namespace lumora
