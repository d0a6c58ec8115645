#pragma once

#include "core/entry/back_key.hpp"
#include "dialogs/dialog_set.hpp"
#include "levels/levels_manager.hpp"
#include "resources/assets.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "services/store/store_catalogue.hpp"
#include "support/paths.hpp"
#include "support/test_mobile.hpp"
#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/ui_kit.hpp"

#include <gtest/gtest.h>

namespace lumora::test {

using Names = std::vector<std::string>;

/// Every dialog on a layer of its own, over a whole record. Events that a test has asked to `hear` are listed
/// by name in `heard`.
struct DialogStage {
    explicit DialogStage(const std::string& language = "en", bool highDefinition = false);
    ~DialogStage();

    template <Event... E>
    void hear() {
        (layer.on<E>([this] { heard.emplace_back(E::NAME); }), ...);
    }

    /// Keeps every such event from now on.
    template <Event E>
    const std::vector<E>& collect() {
        const auto events = std::make_shared<std::vector<E>>();
        layer.on<E>([events](const E& event) { events->push_back(event); });
        return *events;
    }

    /// The shown node of that name, or null.
    [[nodiscard]] Node* find(std::string_view name) const;
    void tap(std::string_view name);
    /// Lets the opening, or the closing, end.
    void settle() { stage.run(600); }
    /// Whether a shown text contains that.
    [[nodiscard]] bool says(std::string_view text) const;

    TestStage stage;
    TestSave player;
    TestMobile mobile;
    UiKit kit;
    BackKey backKey;
    LevelsManager levels;
    StoreCatalogue catalogue;
    AvatarManager avatars;
    Assets& assets;
    Node& layer;
    DialogSet dialogs;
    Names heard;
};

/// The catalogue as the shops get it, with every product confirmed by the platform's store.
[[nodiscard]] std::vector<Product> pricedProducts(DialogStage& game);
[[nodiscard]] std::vector<SocialFriend> someFriends(int count);
/// A new player of that name sends a message, which waits on the server.
void receive(DialogStage& game, std::string_view kind, const std::string& senderName);

} // namespace lumora::test
