#pragma once

#include "display/draw_list.hpp"
#include "platform/pixel_size.hpp"

#include <map>
#include <memory>

namespace lumora {

/// Draws a `DrawList` with OpenGL ES 2, one call to a batch. A context must be current for all its life.
class Renderer {
public:
    /// Throws `StartupError` when the driver refuses the shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Fills a frame buffer of size `surface`: the stage at `viewport`, and black around it.
    void draw(const DrawList& list, PixelSize surface, PixelRect viewport);

private:
    using Name = unsigned int;

    void freeUnusedTextures();
    void bind(const std::shared_ptr<TexturePage>& page);
    void upload(TexturePage& page) const;

    Name plainProgram_;
    Name pictureProgram_;
    Name vertexBuffer_ = 0;
    Name indexBuffer_ = 0;
    bool mipmapsAnySize_;
    std::map<std::weak_ptr<TexturePage>, Name, std::owner_less<>> textures_;
};

} // namespace lumora
