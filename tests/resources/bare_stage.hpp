#pragma once

#include "support/test_stage.hpp"

#include <gmock/gmock.h>

namespace lumora::test {

/// A stage with none of the game's files, for tests that bring their own pictures.
class BareStageTest : public testing::Test, public TestStage {
protected:
    BareStageTest()
        : TestStage({.size = {DESIGN_WIDTH, DESIGN_HEIGHT}, .groups = std::vector<AssetGroup>()}) {}

    void addTexture(const std::string& name, int width, int height) {
        store.textures().add(name, Texture::fromBitmap(Bitmap(width, height)));
    }

    [[nodiscard]] DrawList painted() const {
        DrawList list;
        stage.paint(list);
        return list;
    }
};

} // namespace lumora::test
