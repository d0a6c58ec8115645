/*
 * Sets up what the dialogs need to run in a test: a stage, a player's record, mobile services,
 * levels, a catalogue and pictures, all joined into one DialogSet on its own layer. Tests then
 * find nodes by name or text in that layer and tap them at their place on the stage. The free
 * functions at the end supply products, friends and messages of a known shape.
 */
#include "dialogs/dialog_stage.hpp"

#include "display/text_field.hpp"

namespace lumora::test {
namespace {

// Searches depth first, a parent before its children, and returns the first match or null. A
// hidden node ends the search of its whole branch, so a shown child under a hidden parent isn't
// found.
Node* findShown(Node& node, const std::function<bool(const Node&)>& wanted) {
    if (!node.shown()) {
        return nullptr;
    }
    Node* found = wanted(node) ? &node : nullptr;
    for (const auto& child : node.children()) {
        found = found != nullptr ? found : findShown(*child, wanted);
    }
    return found;
}

// Filled by position, so the order must follow the members of DialogSet::Record.
DialogSet::Record record(SaveManager& save) {
    return {save.account,  save.scores, save.socialLists, save.rivals,
            save.boosters, save.cave,   save.preferences, save.offerClock,
            save.lives,    save.inbox,  save.config,      save.dialogStates};
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. Each one uses
// only those declared before it: `assets` takes `backKey`, which isn't in this list but is
// declared earlier. Moving a member in the header can break this.
DialogStage::DialogStage(const std::string& language, bool highDefinition)
    : stage({.highDefinition = highDefinition, .groups = {{assets::ASSETS_START, assets::ASSETS_MAIN}}}),
      player(stage.time, {.language = language}),
      mobile(stage.time, stage.stage, player.storage, TestMobile::fullConfig()),
      kit{stage.images, stage.animations, stage.sounds, player.local, stage.time.scheduler, stage.viewport},
      levels(LevelSet::load(sourceDir() / "data/levels"), player->scores, player->config,
             player->levelOverrides, stage.log),
      catalogue(player->config, mobile.layer.prices, player.analytics),
      avatars(stage.store.pictureReader(), mobile.http, stage.workers, stage.time.scheduler, stage.log),
      assets(stage.root.add<Assets>(stage.store, highDefinition, stage.time.scheduler, backKey)),
      layer(stage.root.add()),
      dialogs(DialogSet::addTo(layer, kit,
                               {record(player.save()), levels, catalogue, avatars, assets, mobile.layer.links,
                                player.analytics, player.network, stage.time.wallClock, stage.random})) {
    layer.setPosition(DESIGN_CENTRE);
    backKey.release(BackKey::LOADING);
}

// Clears the nodes while the services they use still exist. `stage` is the first member and so the
// last to be destroyed; without this its nodes would outlive the levels, catalogue and pictures.
DialogStage::~DialogStage() {
    stage.clear();
}

Node* DialogStage::find(std::string_view name) const {
    return findShown(layer, [name](const Node& node) { return node.name() == name; });
}

void DialogStage::tap(std::string_view name) {
    const Node* node = find(name);
    // ASSERT leaves only this method, so the test fails but carries on after a missing button.
    ASSERT_NE(node, nullptr) << name;
    stage.tap(node->boundsIn(stage.root).centre());
}

// Matches any part of a text field, with case. An empty text matches the first shown field.
bool DialogStage::says(std::string_view text) const {
    return findShown(layer, [text](const Node& node) {
               const auto* field = dynamic_cast<const TextField*>(&node);
               return field != nullptr && field->text().find(text) != std::string::npos;
           }) != nullptr;
}

// Works on a copy, so a second call doesn't put another "$" before the price. Products without a
// discount lose their old price.
std::vector<Product> pricedProducts(DialogStage& game) {
    std::vector<Product> products = game.player->config->products;
    for (Product& product : products) {
        product.valid = true;
        product.price = "$" + product.price;
        product.oldPrice = product.discount > 0 ? "$14.99" : "";
    }
    return products;
}

// Names repeat after four and pictures after twelve, but ids and scores don't: index 13 has the
// second name, picture "2", "id13" and 100'013.
std::vector<SocialFriend> someFriends(int count) {
    const std::array names{"Anna Berg", "Константин Рождественский", "Bo",
                           "Maximiliana %1 Featherstonehaugh"};
    std::vector<SocialFriend> friends;
    for (int index = 0; index < count; ++index) {
        friends.push_back({.name = names[index % names.size()],
                           .url = std::to_string(1 + index % 12),
                           .objectId = "id" + std::to_string(index),
                           .scores = {{FIRST_LEVEL, 100'000 + index}}});
    }
    return friends;
}

void receive(DialogStage& game, std::string_view kind, const std::string& senderName) {
    TestSave sender(game.stage.time, {.server = &game.player.server()});
    sender->account.changeNameAndAvatar(senderName, "1");
    // The new name has to be saved before the message goes out, and the message before `sender` is
    // destroyed at the end.
    sender.settle();
    sender->inbox.sendMessages({game.player->account.baseId()}, kind);
    sender.settle();
}

} // namespace lumora::test
